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

// Looked up once per face: the drawing area asks for its letters' fonts at
// every repaint.
QString InstalledFamily(const std::string& face) {
    static const QString mincho = FindFamily(QStringLiteral("IPAPMincho"));
    static const QString gothic = FindFamily(QStringLiteral("IPAPGothic"));
    return face == canvas::kMinchoFace ? mincho : gothic;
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
