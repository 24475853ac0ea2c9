/*
 * Exposes the drawing surface to assistive technology and words the figure in Japanese.
 * NameDrawingArea keeps one description callback per surface in a shared map; when Qt wants the
 * surface's interface, the factory finds the callback there and gives a copy to the new object,
 * which runs it for each description asked. Qt caches interfaces, so a surface must be named
 * before its interface is first queried.
 */
#include "accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cmath>
#include <map>

#include "model/angle_readouts.h"

namespace ui {

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The drawing surface as a canvas. The description is written when asked:
// the figure changes at every drag step, and nothing has to keep it current.
class DrawingAreaAccessible : public QAccessibleWidget {
  public:
    DrawingAreaAccessible(QWidget* surface, std::function<QString()> describe)
        : QAccessibleWidget(surface, QAccessible::Canvas), describe_(std::move(describe)) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return describe_();
        return QAccessibleWidget::text(kind);
    }

  private:
    std::function<QString()> describe_;
};

std::map<QObject*, std::function<QString()>>& Describers() {
    static std::map<QObject*, std::function<QString()>> describers;
    return describers;
}

// Qt offers this factory objects of other kinds too; null passes them on to Qt's other factories.
// The cast holds because only NameDrawingArea adds keys, and each is a QWidget.
QAccessibleInterface* DrawingAreaFactory(const QString&, QObject* object) {
    const auto found = Describers().find(object);
    if (found == Describers().end()) return nullptr;
    return new DrawingAreaAccessible(static_cast<QWidget*>(object), found->second);
}

// Tenths of a degree or a pixel are as fine as a listener needs.
QString Rounded(double value) {
    // Keeps one decimal: 47.26 becomes 472.6, rounds to 473 and gives 47.3.
    return QString::fromStdString(model::NumberText(std::round(value * 10) / 10));
}

QString SelectionName(model::DragTarget selection) {
    switch (selection) {
        case model::DragTarget::kP:
            return Text("点P");
        case model::DragTarget::kA:
            return Text("点A");
        case model::DragTarget::kB:
            return Text("点B");
        case model::DragTarget::kHandle:
            return Text("半径の取っ手");
        default:
            return Text("なし");
    }
}

}  // namespace

void NameDrawingArea(QWidget* surface, std::function<QString()> describe) {
    static const bool installed = [] {
        QAccessible::installFactory(DrawingAreaFactory);
        return true;
    }();
    (void)installed;
    Describers()[surface] = std::move(describe);
    // Without this, a later object created at the same address would inherit the dead surface's
    // description. The pointer serves only as a key here, since the widget part is already gone.
    QObject::connect(surface, &QObject::destroyed, [surface] { Describers().erase(surface); });
    surface->setAccessibleName(Text("円周角の図"));
}

void DrawingAreaChanged(QWidget* surface) {
    QAccessibleEvent event(surface, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString DescribeFigure(const model::FigureState& state, model::DragTarget keySelection) {
    const model::AngleReadouts readouts = model::ComputeAngleReadouts(state);
    const QString inscribed =
        model::PLiesOnFarArc(state)
            ? Text("円周角 %1°").arg(QString::fromStdString(readouts.inscribed))
            : Text("点Pは弧ABの上にあり円周角の印はない");
    // One arg call with seven strings fills all the places in a single pass, so inserted text is
    // never searched for place markers.
    return Text(
               "点P %1°、点A %2°、点B %3°、半径 %4。中心角 %5°、%6。"
               "P、A、B、Rで動かすものを選び、矢印キーで1°か1ピクセル、Shiftと一緒で10ずつ動かす。"
               "選択中: %7")
        .arg(Rounded(state.angleP), Rounded(state.angleA), Rounded(state.angleB),
             Rounded(state.radius), QString::fromStdString(readouts.central), inscribed,
             SelectionName(keySelection));
}

}  // namespace ui
