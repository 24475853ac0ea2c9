#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "canvas/overlay_items.h"
#include "lesson/panel_controls.h"

namespace ui {

namespace {

// The lesson's faces are proportional Japanese faces; the IPA P faces are
// their closest installed match. A font asked for by a family's name
// resolves to that family where it is installed, under the name it has in
// the locale's language ("IPA P明朝" in a Japanese locale, which the database
// then lists instead of "IPAPMincho"); elsewhere to some other face, and the
// first Japanese one takes its place.
QString FindFamily(const QString& preferred) {
    const QString resolved = QFontInfo(QFont(preferred)).family();
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (japanese.contains(resolved)) return resolved;
    return japanese.isEmpty() ? preferred : japanese.front();
}

// The letters' face travels inside the program, cut down to the characters
// the letters draw (ui/look/cut-letters-face): the installed face is a file
// of 8 MB, of which the letters' few glyphs paged in 2.5 MB.
QString LettersFamily() {
    const int face =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/letters-mincho.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(face);
    return families.isEmpty() ? FindFamily(QStringLiteral("IPAPMincho")) : families.front();
}

// Looked up once per face: the drawing area asks for its letters' fonts at
// every repaint.
QString InstalledFamily(const std::string& face) {
    if (face == canvas::kMinchoFace) {
        static const QString mincho = LettersFamily();
        return mincho;
    }
    static const QString gothic = FindFamily(QStringLiteral("IPAPGothic"));
    return gothic;
}

}  // namespace

QFont LessonFont(const std::string& face, double points, bool bold) {
    QFont font(InstalledFamily(face));
    font.setPixelSize(canvas::PixelSize(points));
    font.setBold(bold);
    return font;
}

QFont DefaultDialogFont() {
    return LessonFont(canvas::kGothicFace, lesson::kDialogFont.points);
}

}  // namespace ui
