#pragma once

#include <algorithm>
#include <cmath>

namespace test_support {

// Degrees reduced into [0, 360).
inline double Reduced(double degrees) {
    const double turn = std::fmod(degrees, 360.0);
    return turn < 0 ? turn + 360 : turn;
}

// The smaller angle between two directions, in degrees.
inline double CircularDistance(double a, double b) {
    const double apart = std::fabs(Reduced(a) - Reduced(b));
    return std::min(apart, 360 - apart);
}

}  // namespace test_support
