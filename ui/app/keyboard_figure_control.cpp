#include "keyboard_figure_control.h"

#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>

#include "lesson/figure_description.h"
#include "lesson/window_layout.h"
#include "main_window.h"
#include "ui/look/focus_colour.h"
#include "ui/surface/accessible_names.h"

namespace ui {

// Rings the selected point or handle while the surface has the focus and the
// figure tool is on. It lies above the surface, so the raster stays as it is.
class SelectionMarker : public QFocusFrame {
    Q_OBJECT

  public:
    SelectionMarker(QWidget* surface, const lesson::Lesson& lesson)
        : QFocusFrame(surface), lesson_(lesson) {
        setGeometry(surface->rect());
        show();
    }

    // Paints the ring away from where it was and onto where it now belongs.
    void Follow() {
        const QRect ring = Ring();
        update(QRegion(shown_) + ring);
        shown_ = ring;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const std::optional<QPointF> place = Place();
        if (!place) return;
        QPainter painter(this);
        painter.setPen(QPen(kFocusColour, kFocusLineWidth));
        painter.drawEllipse(*place, lesson::kSelectionRingRadius, lesson::kSelectionRingRadius);
    }

  private:
    std::optional<QPointF> Place() const {
        if (!parentWidget()->hasFocus()) return std::nullopt;
        const std::optional<model::Point> place = lesson_.keySelectionPlace();
        if (!place) return std::nullopt;
        return QPointF(place->x, place->y);
    }

    // The pixels the ring covers; at a fractional scale one more on each
    // side holds the device pixels Qt rounds its edges to.
    QRect Ring() const {
        const std::optional<QPointF> place = Place();
        if (!place) return {};
        constexpr int reach = lesson::kSelectionRingRadius + kFocusLineWidth + 1;
        return QRectF(*place - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect();
    }

    QRect shown_;
    const lesson::Lesson& lesson_;
};

KeyboardFigureControl::KeyboardFigureControl(MainWindow& window)
    : QObject(&window), window_(window) {
    QWidget* surface = window.drawingArea()->surface();
    surface->setFocusPolicy(Qt::StrongFocus);
    surface->installEventFilter(this);
    marker_ = new SelectionMarker(surface, window.lesson_);
    NameDrawingArea(surface, [this] {
        return QString::fromStdString(
            lesson::DescribeFigure(window_.figure(), window_.lesson_.keySelection()));
    });
}

bool KeyboardFigureControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) marker_->Follow();
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    return KeyPressed(key->key(), key->modifiers());
}

bool KeyboardFigureControl::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    // Keys held with Ctrl, Alt or Meta belong to the window's shortcuts.
    if (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    const bool large = modifiers & Qt::ShiftModifier;
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            if (window_.StepKeySelection(+1, large)) Changed();
            return true;
        case Qt::Key_Down:
        case Qt::Key_Left:
            if (window_.StepKeySelection(-1, large)) Changed();
            return true;
        default:
            break;
    }
    const model::DragTarget selection = lesson::KeySelectionFor(key);
    if (selection == model::DragTarget::kNone) return false;
    if (window_.SelectForKeys(selection)) Changed();
    return true;
}

void KeyboardFigureControl::ShowSelection() {
    marker_->Follow();
}

void KeyboardFigureControl::Changed() {
    DrawingAreaChanged(window_.drawingArea()->surface());
}

}  // namespace ui

#include "keyboard_figure_control.moc"
