#include "overlay_placement.h"

#include <cmath>

namespace canvas {

namespace {

void SetStart(LineItem& line, double x, double y) {
    line.X1 = static_cast<float>(x);
    line.Y1 = static_cast<float>(y);
}

void SetEnd(LineItem& line, double x, double y) {
    line.X2 = static_cast<float>(x);
    line.Y2 = static_cast<float>(y);
}

}  // namespace

void SetLineEnds(LineItem& line, double x1, double y1, double x2, double y2) {
    SetStart(line, x1, y1);
    SetEnd(line, x2, y2);
}

model::Point PointC(const model::FigureState& state) {
    return model::PlacePoint(state, state.angleP + 180);
}

void PlacePointLabel(const model::FigureState& state, LabelItem& label, double angle, double d) {
    // The offsets bring the middle of a letter box near its anchor point.
    const double reach = state.radius + d;
    const double r = model::DegreesToRadians(angle);
    label.Left = static_cast<float>(state.centerX + reach * std::cos(r) - 12);
    label.Top = static_cast<float>(state.centerY - reach * std::sin(r) - 15);
}

void PlacePointItems(const model::FigureState& state, OverlayItems& items, FigurePoint point) {
    switch (point) {
        case FigurePoint::kP: {
            SetStart(items.Line1[kChordPA], state.pX, state.pY);
            SetStart(items.Line1[kChordPB], state.pX, state.pY);
            const model::Point c = PointC(state);
            SetLineEnds(items.Line1[kDiameterPC], state.pX, state.pY, c.x, c.y);
            PlacePointLabel(state, items.Label2[kLetterP], state.angleP, 40);
            PlacePointLabel(state, items.Label2[kLetterC], state.angleP + 180, 30);
            break;
        }
        case FigurePoint::kA:
            SetEnd(items.Line1[kRadiusOA], state.aX, state.aY);
            SetEnd(items.Line1[kChordPA], state.aX, state.aY);
            PlacePointLabel(state, items.Label2[kLetterA], state.angleA, 30);
            break;
        case FigurePoint::kB:
            SetEnd(items.Line1[kRadiusOB], state.bX, state.bY);
            SetEnd(items.Line1[kChordPB], state.bX, state.bY);
            PlacePointLabel(state, items.Label2[kLetterB], state.angleB, 30);
            break;
    }
}

void PlaceCircleShape(const model::FigureState& state, OverlayItems& items) {
    items.Shape2.Top = state.centerY - state.radius;
    items.Shape2.Left = state.centerX - state.radius;
    items.Shape2.Width = state.radius * 2;
    items.Shape2.Height = state.radius * 2;
}

void PlaceRadiusHandle(const model::FigureState& state, OverlayItems& items) {
    items.Shape3.Left = state.handleX;
    items.Shape3.Top = state.handleY;
}

void ParkLine(LineItem& line, float x) {
    line.X1 = x;
    line.X2 = x;
}

void ParkLabel(LabelItem& label, float left) {
    label.Left = left;
}

}  // namespace canvas
