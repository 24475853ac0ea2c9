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
