#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

#include "canvas/overlay_items.h"

namespace ui {

namespace {

constexpr double kDefaultDialogPoints = 9;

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

// Sizes are fixed in pixels so the layout is the same on every screen.
int PixelSize(double points) {
    return static_cast<int>(std::lround(points * 96 / 72));
}

}  // namespace

QFont LessonFont(const std::string& face, double points, bool bold) {
    QFont font(InstalledFamily(face));
    font.setPixelSize(PixelSize(points));
    font.setBold(bold);
    return font;
}

QFont DefaultDialogFont() {
    return LessonFont(canvas::kGothicFace, kDefaultDialogPoints);
}

}  // namespace ui
