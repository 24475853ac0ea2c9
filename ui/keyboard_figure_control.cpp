#include "keyboard_figure_control.h"

#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "accessible_names.h"
#include "focus_colour.h"
#include "main_window.h"
#include "model/pointer_drag.h"

namespace ui {

namespace {

constexpr int kSmallStep = 1;
constexpr int kLargeStep = 10;
// The handle square's side; the marker rings its middle.
constexpr float kHandleSide = 8;
constexpr int kMarkerRadius = 14;
// Radii a handle step may reach: the drag accepts 75 < radius < 275.
constexpr int kSmallestRadius = 76;
constexpr int kLargestRadius = 274;

bool InFigureState(const model::FigureState& state) {
    return state.memoMode == 0 && state.lineMode == 0;
}

// A step lands on whole degrees when it starts from one, however far the
// float pointer put the previous step above it.
double SteppedAngle(double angle, int steps) {
    double stepped = angle + steps;
    if (std::fabs(stepped - std::round(stepped)) < 1e-4) stepped = std::round(stepped);
    stepped = std::fmod(stepped, 360.0);
    if (stepped < 0) stepped += 360;
    return stepped;
}

double AngleOf(const model::FigureState& state, std::int16_t target) {
    if (target == model::kTargetA) return state.angleA;
    if (target == model::kTargetB) return state.angleB;
    return state.angleP;
}

std::int16_t SelectionFor(int key) {
    switch (key) {
        case Qt::Key_P:
            return model::kTargetP;
        case Qt::Key_A:
            return model::kTargetA;
        case Qt::Key_B:
            return model::kTargetB;
        case Qt::Key_R:
            return model::kTargetHandle;
        default:
            return model::kNoTarget;
    }
}

// Where the marker rings the selection: the point, or the middle of the handle.
std::optional<QPointF> MarkedPlace(const model::FigureState& state, std::int16_t selection) {
    switch (selection) {
        case model::kTargetP:
            return QPointF(state.pX, state.pY);
        case model::kTargetA:
            return QPointF(state.aX, state.aY);
        case model::kTargetB:
            return QPointF(state.bX, state.bY);
        case model::kTargetHandle:
            return QPointF(state.handleX + kHandleSide / 2, state.handleY + kHandleSide / 2);
        default:
            return std::nullopt;
    }
}

}  // namespace

// Rings the selected point or handle while the surface has the focus in
// figure state. It lies above the surface, so the raster stays as it is.
class SelectionMarker : public QFocusFrame {
  public:
    SelectionMarker(QWidget* surface, const model::FigureState& state,
                    const std::int16_t& selection)
        : QFocusFrame(surface), state_(state), selection_(selection) {
        setGeometry(surface->rect());
        show();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!parentWidget()->hasFocus() || !InFigureState(state_)) return;
        const std::optional<QPointF> place = MarkedPlace(state_, selection_);
        if (!place) return;
        QPainter painter(this);
        painter.setPen(QPen(kFocusColour, kFocusLineWidth));
        painter.drawEllipse(*place, kMarkerRadius, kMarkerRadius);
    }

  private:
    const model::FigureState& state_;
    const std::int16_t& selection_;
};

KeyboardFigureControl::KeyboardFigureControl(MainWindow& window)
    : QObject(&window), window_(window) {
    QWidget* surface = window.gamen()->surface();
    surface->setFocusPolicy(Qt::StrongFocus);
    surface->installEventFilter(this);
    marker_ = new SelectionMarker(surface, window.figure(), selection_);
    NameDrawingArea(surface, [this] { return DescribeFigure(window_.figure(), selection_); });
}

bool KeyboardFigureControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) marker_->update();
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
            Step(+1, large);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Left:
            Step(-1, large);
            return true;
        default:
            break;
    }
    const std::int16_t selection = SelectionFor(key);
    if (selection == model::kNoTarget) return false;
    if (InFigureState(window_.figure())) {
        selection_ = selection;
        Changed();
    }
    return true;
}

void KeyboardFigureControl::Step(int sign, bool large) {
    model::FigureState& state = window_.figure();
    // A pointer drag in progress keeps its target; the keys wait for it.
    if (!InFigureState(state) || state.dragTarget != model::kNoTarget) return;
    const std::optional<model::PointerPosition> to =
        StepTarget(sign * (large ? kLargeStep : kSmallStep));
    if (!to) return;
    constexpr std::int16_t kLeftButtonHeld = 1;
    state.dragTarget = selection_;
    window_.gamenMouseMove({kLeftButtonHeld, 0, to->x, to->y});
    state.dragTarget = model::kNoTarget;
    Changed();
}

std::optional<model::PointerPosition> KeyboardFigureControl::StepTarget(int steps) const {
    const model::FigureState& state = window_.figure();
    switch (selection_) {
        case model::kTargetP:
        case model::kTargetA:
        case model::kTargetB:
            return model::PointerAtAngle(state, SteppedAngle(AngleOf(state, selection_), steps));
        case model::kTargetHandle: {
            // A step past a limit stops at it; at the limit nothing moves.
            float x = state.handleX + static_cast<float>(steps);
            const float limit =
                static_cast<float>(state.centerX + (steps > 0 ? kLargestRadius : kSmallestRadius));
            if (steps > 0 ? x > limit : x < limit) x = limit;
            if (steps > 0 ? x <= state.handleX : x >= state.handleX) return std::nullopt;
            return model::PointerPosition{x, state.handleY};
        }
        default:
            return std::nullopt;
    }
}

void KeyboardFigureControl::Changed() {
    window_.gamen()->surface()->update();
    marker_->update();
    DrawingAreaChanged(window_.gamen()->surface());
}

}  // namespace ui
