#pragma once

#include <string>

#include "figure_state.h"

namespace model {

// The two texts of the side panel: the central angle AOB over the arc that
// runs counter-clockwise from A to B, and half of it as the inscribed angle.
struct AngleReadouts {
    std::string central;
    std::string inscribed;
};

AngleReadouts ComputeAngleReadouts(const FigureState& state);

// The texts for a central angle of 0 to 359 degrees; the panel sizes its
// readouts for every one of them.
AngleReadouts ReadoutsOfCentralAngle(int central);
inline constexpr int kCentralAngleCount = 360;

// Shortest decimal form with no leading blank, never in exponent form: 100,
// 50, 50.5, 0.5, the same on every standard library and in every locale. A
// value whose shortest form needs more digits than 2^53 holds comes out
// rounded to the closest form that fits.
std::string NumberText(double value);

// Direction from O (degrees, not reduced) of the middle of the measured arc;
// the painter seeds the central mark and the arc band along it.
double ArcMidAngle(const FigureState& state);

// Whether P lies strictly inside the arc from B counter-clockwise to A, where
// APB is the inscribed angle over the arc AB.
bool PLiesOnFarArc(const FigureState& state);

// Direction from P (degrees, not reduced) of the bisector of the angle APB.
// Meaningful only while PLiesOnFarArc holds.
double InscribedMarkAngle(const FigureState& state);

}  // namespace model
