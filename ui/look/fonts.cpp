#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "canvas/overlay_items.h"
#include "lesson/panel_controls.h"

namespace ui {

namespace {

// The lesson's faces are proportional Japanese faces; the IPA P faces are
// their closest installed match, else the first Japanese face. The font asks
// for the face by its name, which Qt matches whatever the desktop's
// language; the list of installed families names them in that language (IPA
// P明朝 for IPAPMincho under Japanese), so the name is not looked for there.
QStringList Families(const QString& preferred) {
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (japanese.isEmpty()) return {preferred};
    return {preferred, japanese.front()};
}

// The letters' face travels inside the program, cut down to the characters
// the letters draw (ui/look/cut-letters-face): the installed face is a file
// of 8 MB, of which the letters' few glyphs paged in 2.5 MB.
QStringList LettersFamilies() {
    const int face =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/letters-mincho.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(face);
    return families.isEmpty() ? Families(QStringLiteral("IPAPMincho")) : families.mid(0, 1);
}

// Looked up once per face: the drawing area asks for its letters' fonts at
// every repaint.
const QStringList& InstalledFamilies(const std::string& face) {
    static const QStringList mincho = LettersFamilies();
    static const QStringList gothic = Families(QStringLiteral("IPAPGothic"));
    return face == canvas::kMinchoFace ? mincho : gothic;
}

}  // namespace

QFont LessonFont(const std::string& face, double points, bool bold) {
    QFont font;
    font.setFamilies(InstalledFamilies(face));
    font.setPixelSize(canvas::PixelSize(points));
    font.setBold(bold);
    return font;
}

QFont DefaultDialogFont() {
    return LessonFont(canvas::kGothicFace, lesson::kDialogFont.points);
}

}  // namespace ui
