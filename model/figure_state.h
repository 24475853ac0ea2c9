#pragma once

#include <cstdint>

namespace model {

// What a left press grabbed, kept in FigureState::dragTarget; a drag step
// answers with the one it moved.
enum class DragTarget : std::int16_t { kNone, kP, kA, kB, kHandle };

// The figure: the centre, the radius and its handle, the angles of P, A and B
// with the counters of A and B, the points placed from them, and what a press
// of the pointer grabbed.
struct FigureState {
    double aX = 0;
    double aY = 0;
    double bX = 0;
    double bY = 0;
    double pX = 0;
    double pY = 0;
    std::int16_t centerX = 0;
    std::int16_t centerY = 0;
    float radius = 0;
    double angleA = 0;
    double angleB = 0;
    double angleP = 0;
    DragTarget dragTarget = DragTarget::kNone;
    int turnsA = 0;
    int turnsB = 0;
    float handleX = 0;
    float handleY = 0;

    bool operator==(const FigureState&) const = default;
};

struct Point {
    double x;
    double y;
};

// The circle constant of every degree/radian conversion. The positions
// teachers know from the lesson (P 0.4 px off the horizontal at 180 degrees,
// B lower than A) come from 3.14, so pi is never used.
inline constexpr double kCircleConstant = 3.14;

inline double DegreesToRadians(double degrees) {
    return (kCircleConstant * degrees) / 180;
}

// The point of the circle at the given angle, from the centre and radius.
Point PlacePoint(const FigureState& state, double angle);

// Writes a placed point into a pair of FigureState fields.
void StorePoint(Point point, double& x, double& y);

// Places P, then A, then B from their angles.
void PlaceAllPoints(FigureState& state);

// Puts the radius handle at x with the radius it sets: the handle stays at
// the corner of the circle's bounding square.
void PlaceHandle(FigureState& state, float x);

// The geometric start-up values of the figure (centre, radius, handle, the
// three angles and the counters). The point positions follow from
// PlaceAllPoints, which the redraw runs right afterwards.
void SetStartupFigure(FigureState& state);

}  // namespace model
