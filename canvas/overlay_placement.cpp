/*
 * Carries the figure's geometry over to the retained overlay items. A chord starts at P and ends
 * at A or B, so moving one point rewrites only the line ends and letters that depend on it and
 * leaves the other ends as they were. A full placement therefore needs a call for each of the
 * three points, plus the circle and the handle. Parking overwrites x positions, so a parked item
 * must be placed again to return.
 */
#include "overlay_placement.h"

#include <cmath>

namespace canvas {

namespace {

void SetStart(LineItem& line, double x, double y) {
    line.x1 = static_cast<float>(x);
    line.y1 = static_cast<float>(y);
}

void SetEnd(LineItem& line, double x, double y) {
    line.x2 = static_cast<float>(x);
    line.y2 = static_cast<float>(y);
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
    // With centre (425, 325), radius 250, d 40 and angle 0, reach is 290 and the box goes to left
    // 703, top 310.
    label.left = static_cast<float>(state.centerX + reach * std::cos(r) - 12);
    label.top = static_cast<float>(state.centerY - reach * std::sin(r) - 15);
}

void PlacePointItems(const model::FigureState& state, OverlayItems& items, FigurePoint point) {
    switch (point) {
        case FigurePoint::kP: {
            SetStart(items.chordPA, state.pX, state.pY);
            SetStart(items.chordPB, state.pX, state.pY);
            // C depends on P alone, so its line end and letter move here too.
            const model::Point c = PointC(state);
            SetLineEnds(items.diameterPC, state.pX, state.pY, c.x, c.y);
            PlacePointLabel(state, items.letterP, state.angleP, 40);
            PlacePointLabel(state, items.letterC, state.angleP + 180, 30);
            break;
        }
        case FigurePoint::kA:
            SetEnd(items.radiusOA, state.aX, state.aY);
            SetEnd(items.chordPA, state.aX, state.aY);
            PlacePointLabel(state, items.letterA, state.angleA, 30);
            break;
        case FigurePoint::kB:
            SetEnd(items.radiusOB, state.bX, state.bY);
            SetEnd(items.chordPB, state.bX, state.bY);
            PlacePointLabel(state, items.letterB, state.angleB, 30);
            break;
    }
}

// The box is a square around the circle: centre (425, 325) and radius 250 give left 175, top 75
// and sides of 500.
void PlaceCircleShape(const model::FigureState& state, OverlayItems& items) {
    items.circle.top = state.centerY - state.radius;
    items.circle.left = state.centerX - state.radius;
    items.circle.width = state.radius * 2;
    items.circle.height = state.radius * 2;
}

void PlaceRadiusHandle(const model::FigureState& state, OverlayItems& items) {
    items.radiusHandle.left = state.handleX;
    items.radiusHandle.top = state.handleY;
}

// Both ends get the same x, so the line turns vertical and its slope is lost; the y values stay.
void ParkLine(LineItem& line, float x) {
    line.x1 = x;
    line.x2 = x;
}

void ParkLabel(LabelItem& label, float left) {
    label.left = left;
}

// The lines go to the same x in every case; only the labels' place is the caller's choice.
void ParkTrace(TraceItems& trace, float labelLeft) {
    ParkLine(trace.chordPA, kTracePark);
    ParkLine(trace.chordPB, kTracePark);
    ParkLabel(trace.letter, labelLeft);
    ParkLabel(trace.digit, labelLeft);
}

}  // namespace canvas
