#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "canvas/overlay_items.h"
#include "lesson/panel_controls.h"

namespace ui {

namespace {

// The lesson's faces are proportional Japanese faces; the IPA P faces are
// their closest installed match.
QString FindFamily(const QString& preferred) {
    if (QFontDatabase::families().contains(preferred)) return preferred;
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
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
