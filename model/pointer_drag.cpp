/*
 * Turns pointer positions into changes of the figure. A press sets dragTarget from the stored
 * coordinates; each later drag step converts the pointer to an angle and re-places just the
 * dragged point, or moves the handle together with the radius. Steps of A and B also adjust turnsA
 * and turnsB by comparing the previous angle with the new one.
 */
#include "pointer_drag.h"

#include <cmath>

namespace model {

namespace {

double RadiansToDegrees(double radians) {
    // Dividing by the same 3.14 that PlacePoint multiplies by makes the arctangent survive the
    // round trip.
    return radians * 180 / kCircleConstant;
}

// The box of a grab: reach pixels on every side of the target, bounds included.
bool WithinReach(double x, double y, double targetX, double targetY, double reach) {
    return std::fabs(x - targetX) <= reach && std::fabs(y - targetY) <= reach;
}

void DragA(FigureState& state, double a) {
    // A clockwise step across 0 degrees keeps angleA + 360 * turnsA continuous.
    if (state.angleA < kWrapLow && a > kWrapHigh && state.turnsA == 0) state.turnsA = -1;
    state.angleA = a;
    // Once A's raw angle is below B's, the extra turn is dropped: with B at 100, a step of A from
    // 10 to 350 sets -1, and dragging on down to 90 clears it.
    if (state.angleA < state.angleB && state.turnsA == -1) state.turnsA = 0;
    StorePoint(PlacePoint(state, state.angleA), state.aX, state.aY);
}

void DragB(FigureState& state, double a) {
    // A counter-clockwise step across 0 degrees carries B beyond 360.
    if (state.angleB < kWrapLow && a > kWrapHigh) state.turnsB = 0;
    // Both wrap tests need the old angleB, so they run before the assignment.
    if (state.angleB > kWrapHigh && a < kWrapLow) state.turnsB = 1;
    state.angleB = a;
    if (state.angleB > state.angleA && state.turnsB == 1) state.turnsB = 0;
    StorePoint(PlacePoint(state, state.angleB), state.bX, state.bY);
}

DragTarget DragHandle(FigureState& state, float x) {
    const float offset = x - state.centerX;
    // The offset is signed, so a pointer left of O is refused. With O at x 425, 500 and 700 are
    // refused too, while 699 gives radius 274.
    if (!(kRadiusLowerLimit < offset && offset < kRadiusUpperLimit)) return DragTarget::kNone;
    PlaceHandle(state, x);
    return DragTarget::kHandle;
}

}  // namespace

double AngleFromPointer(const FigureState& state, float x, float y) {
    const double px = x;
    const double py = y;
    if (x > state.centerX) {
        if (y == state.centerY) return 0;
        const double angle =
            RadiansToDegrees(std::atan(-(py - state.centerY) / (px - state.centerX)));
        return y < state.centerY ? angle : angle + 360;
    }
    if (x == state.centerX) return y > state.centerY ? 270 : 90;
    return RadiansToDegrees(std::atan(-(state.centerY - py) / (state.centerX - px))) + 180;
}

void PickDragTarget(FigureState& state, float x, float y) {
    // Every test runs; where boxes overlap the later one wins, so the handle
    // beats B, B beats A and A beats P.
    state.dragTarget = DragTarget::kNone;
    if (WithinReach(x, y, state.pX, state.pY, kPointReach)) state.dragTarget = DragTarget::kP;
    if (WithinReach(x, y, state.aX, state.aY, kPointReach)) state.dragTarget = DragTarget::kA;
    if (WithinReach(x, y, state.bX, state.bY, kPointReach)) state.dragTarget = DragTarget::kB;
    if (WithinReach(x, y, state.handleX, state.handleY, kHandleReach))
        state.dragTarget = DragTarget::kHandle;
}

DragTarget DragFigure(FigureState& state, float x, float y) {
    const double a = AngleFromPointer(state, x, y);
    switch (state.dragTarget) {
        case DragTarget::kP:
            state.angleP = a;
            StorePoint(PlacePoint(state, state.angleP), state.pX, state.pY);
            break;
        case DragTarget::kA:
            DragA(state, a);
            break;
        case DragTarget::kB:
            DragB(state, a);
            break;
        case DragTarget::kHandle:
            // A refused step answers kNone but leaves dragTarget on the handle, so a later step
            // within the limits moves it again.
            return DragHandle(state, x);
        case DragTarget::kNone:
            break;
    }
    return state.dragTarget;
}

}  // namespace model
