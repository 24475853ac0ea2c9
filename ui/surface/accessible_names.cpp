/*
 * Gives assistive technology a canvas interface for each registered drawing surface.
 * NameDrawingArea stores a describer under the surface's address; when Qt wants an interface, the
 * factory looks the object up there and passes a copy of the describer to the new interface, which
 * calls it at each request for a description.
 */
#include "accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <map>

#include "lesson/figure_description.h"

namespace ui {

namespace {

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

QAccessibleInterface* DrawingAreaFactory(const QString&, QObject* object) {
    const auto found = Describers().find(object);
    // Null lets Qt go on to other factories, so widgets not registered here keep their usual
    // interfaces.
    if (found == Describers().end()) return nullptr;
    return new DrawingAreaAccessible(static_cast<QWidget*>(object), found->second);
}

}  // namespace

void NameDrawingArea(QWidget* surface, std::function<QString()> describe) {
    static const bool installed = [] {
        QAccessible::installFactory(DrawingAreaFactory);
        return true;
    }();
    (void)installed;
    Describers()[surface] = std::move(describe);
    // The pointer serves only as a key here. Without the erase, a later object at the same address
    // would find the old describer.
    QObject::connect(surface, &QObject::destroyed, [surface] { Describers().erase(surface); });
    surface->setAccessibleName(QString::fromStdString(lesson::Tr(lesson::kFigureName)));
}

void DrawingAreaChanged(QWidget* surface) {
    QAccessibleEvent event(surface, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ui
