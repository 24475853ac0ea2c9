#include "pointer_drag.h"

#include <cmath>

namespace model {

namespace {

double RadiansToDegrees(double radians) {
    return radians * 180 / kCircleConstant;
}

bool Within(double pointer, double target, double reach) {
    return std::fabs(pointer - target) <= reach;
}

void DragA(FigureState& state, double a) {
    // A clockwise step across 0 degrees keeps angleA + 360 * turnsA continuous.
    if (state.angleA < 45 && a > 315 && state.turnsA == 0) state.turnsA = -1;
    state.angleA = a;
    if (state.angleA < state.angleB && state.turnsA == -1) state.turnsA = 0;
    StorePoint(PlacePoint(state, state.angleA), state.aX, state.aY);
}

void DragB(FigureState& state, double a) {
    // A counter-clockwise step across 0 degrees carries B beyond 360.
    if (state.angleB < 45 && a > 315) state.turnsB = 0;
    if (state.angleB > 315 && a < 45) state.turnsB = 1;
    state.angleB = a;
    if (state.angleB > state.angleA && state.turnsB == 1) state.turnsB = 0;
    StorePoint(PlacePoint(state, state.angleB), state.bX, state.bY);
}

DragResult DragHandle(FigureState& state, float x) {
    const float offset = x - state.centerX;
    if (!(75 < offset && offset < 275)) return kNothingMoved;
    state.handleX = x;
    state.radius = std::fabs(state.centerX - state.handleX);
    state.handleY = state.centerY - state.radius;
    return kRadiusChanged;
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
    state.dragTarget = kNoTarget;
    if (Within(x, state.pX, 50) && Within(y, state.pY, 50)) state.dragTarget = kTargetP;
    if (Within(x, state.aX, 50) && Within(y, state.aY, 50)) state.dragTarget = kTargetA;
    if (Within(x, state.bX, 50) && Within(y, state.bY, 50)) state.dragTarget = kTargetB;
    if (Within(x, state.handleX, 20) && Within(y, state.handleY, 20)) {
        state.dragTarget = kTargetHandle;
    }
}

DragResult DragFigure(FigureState& state, float x, float y) {
    const double a = AngleFromPointer(state, x, y);
    switch (state.dragTarget) {
        case kTargetP:
            state.angleP = a;
            StorePoint(PlacePoint(state, state.angleP), state.pX, state.pY);
            return kMovedP;
        case kTargetA:
            DragA(state, a);
            return kMovedA;
        case kTargetB:
            DragB(state, a);
            return kMovedB;
        case kTargetHandle:
            return DragHandle(state, x);
        default:
            return kNothingMoved;
    }
}

}  // namespace model
