#include "figure_state.h"

#include <cmath>

namespace model {

Point PlacePoint(const FigureState& state, double angle) {
    const double r = DegreesToRadians(angle);
    const double radius = state.radius;
    return {state.centerX + (radius * std::cos(r)), state.centerY - (radius * std::sin(r))};
}

void StorePoint(Point point, double& x, double& y) {
    x = point.x;
    y = point.y;
}

void PlaceAllPoints(FigureState& state) {
    StorePoint(PlacePoint(state, state.angleP), state.pX, state.pY);
    StorePoint(PlacePoint(state, state.angleA), state.aX, state.aY);
    StorePoint(PlacePoint(state, state.angleB), state.bX, state.bY);
}

void PlaceHandle(FigureState& state, float x) {
    state.handleX = x;
    state.radius = std::fabs(state.centerX - state.handleX);
    state.handleY = state.centerY - state.radius;
}

void SetStartupFigure(FigureState& state) {
    state.centerX = 425;
    state.centerY = 325;
    state.radius = 250.0F;
    // The handle's x comes from the constant 250 and its y from the radius
    // field; both put it at the corner of the circle's bounding square, where
    // the handle drag keeps it by setting the radius and the handle together.
    state.handleX = static_cast<float>(state.centerX + 250);
    state.handleY = static_cast<float>(state.centerY - state.radius);
    state.angleP = 110;
    state.angleA = 220;
    state.angleB = 320;
    state.turnsA = 0;
    state.turnsB = 0;
}

}  // namespace model
