#include "pointer_at_angle.h"

#include <cmath>
#include <numbers>

#include "pointer_drag.h"

namespace model {

namespace {

// Far from O, one float step of the pointer turns its angle by less than a
// millionth of a degree.
constexpr double kReach = 1000;

// AngleFromPointer scales the arctangent by 180 / 3.14 and then adds 180 or
// 360 degrees, so the true direction of a pointer that yields `angle` is the
// arctangent's own value plus pi or 0 in the half that the angle falls in.
double PointerDirection(double angle) {
    if (angle < 90) return DegreesToRadians(angle);
    if (angle < 270) return std::numbers::pi + DegreesToRadians(angle - 180);
    return DegreesToRadians(angle - 360);
}

PointerPosition AtDirection(const FigureState& state, double direction) {
    return {static_cast<float>(state.centerX + kReach * std::cos(direction)),
            static_cast<float>(state.centerY - kReach * std::sin(direction))};
}

}  // namespace

PointerPosition PointerAtAngle(const FigureState& state, double angle) {
    const auto cx = static_cast<float>(state.centerX);
    const auto cy = static_cast<float>(state.centerY);
    const auto reach = static_cast<float>(kReach);
    // The axes are the cases that AngleFromPointer answers exactly.
    if (angle == 0) return {cx + reach, cy};
    if (angle == 90) return {cx, cy - reach};
    if (angle == 270) return {cx, cy + reach};

    const double direction = PointerDirection(angle);
    PointerPosition pointer = AtDirection(state, direction);
    // Rounding to floats may land a hair below; turn counter-clockwise by
    // doubling nudges until the angle is reached.
    double nudge = 1e-10;
    for (int tries = 0; tries < 40 && AngleFromPointer(state, pointer.x, pointer.y) < angle;
         ++tries, nudge *= 2) {
        pointer = AtDirection(state, direction + nudge);
    }
    return pointer;
}

}  // namespace model
