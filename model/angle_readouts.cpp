#include "angle_readouts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace model {

namespace {

double UnwrappedAngleA(const FigureState& state) {
    return state.angleA + 360 * state.turnsA;
}
double UnwrappedAngleB(const FigureState& state) {
    return state.angleB + 360 * state.turnsB;
}

// Above this every double is whole, and below it every whole number is a
// double: the digits of such a number fit an integer exactly.
constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53

// The digits of n with a full stop before its last fractionDigits digits.
std::string PointedDigits(long long n, int fractionDigits) {
    std::string digits = std::to_string(n);
    if (fractionDigits == 0) return digits;
    const auto width = static_cast<std::size_t>(fractionDigits) + 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(fractionDigits), 1, '.');
    return digits;
}

}  // namespace

// Built from whole-number digits only: not every standard library has a
// floating-point std::to_chars, and printf's decimal point follows the
// desktop's locale, which may make it a comma.
std::string NumberText(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude >= kExactIntegerLimit) {
        // Whole, and "%.0f" prints no decimal point in any locale.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        return sign + buffer;
    }
    // The fewest fraction digits whose decimal reads back as the same double:
    // n / 10^d of two exact doubles rounds as reading the text "n" with the
    // point d places in does.
    double scale = 1;
    long long n = std::llround(magnitude);
    int fractionDigits = 0;
    while (static_cast<double>(n) / scale != magnitude &&
           magnitude * scale * 10 < kExactIntegerLimit) {
        scale *= 10;
        ++fractionDigits;
        n = std::llround(magnitude * scale);
    }
    return sign + PointedDigits(n, fractionDigits);
}

AngleReadouts ComputeAngleReadouts(const FigureState& state) {
    // Each unwrapped angle is floored on its own, so 219.7 and 320.2 read 101.
    const auto floorB = static_cast<std::int64_t>(std::floor(UnwrappedAngleB(state)));
    const auto floorA = static_cast<std::int64_t>(std::floor(UnwrappedAngleA(state)));
    return ReadoutsOfCentralAngle(static_cast<int>((floorB - floorA + 360) % 360));
}

AngleReadouts ReadoutsOfCentralAngle(int central) {
    AngleReadouts readouts;
    readouts.central = NumberText(central);
    // The half is that of the text just written, as the panel reads it; the
    // whole number's text reads back as exactly the number written.
    readouts.inscribed = NumberText(static_cast<double>(central) / 2);
    return readouts;
}

double ArcMidAngle(const FigureState& state) {
    const double d = UnwrappedAngleB(state) - UnwrappedAngleA(state);
    if (d < 0) return (state.angleA + d / 2) + 180;
    // The counters can leave d one whole turn too large: A unwrapped below 0
    // and B then moved past it, or B unwrapped beyond 360 and A then moved
    // below it. Half of the extra turn is 180 degrees, which would seed the
    // marks in the arc opposite the one the readout measures. At 720 both
    // counters are set and half of it is a whole turn again.
    if (360 <= d && d < 720) return (state.angleA + d / 2) - 180;
    return state.angleA + d / 2;
}

bool PLiesOnFarArc(const FigureState& state) {
    const double a = state.angleA;
    const double b = state.angleB;
    const double p = state.angleP;
    if (a < b) return (0 <= p && p < a) || (b < p && p < 360);
    if (a > b) return b < p && p < a;
    return false;
}

double InscribedMarkAngle(const FigureState& state) {
    const double a = state.angleA;
    const double b = state.angleB;
    const double p = state.angleP;
    if (a < b) {
        if (0 <= p && p < a) return (p / 2 + 90) + (a + b) / 4;
        return (p / 2 - 90) + (a + b) / 4;
    }
    return (p / 2 + 180) + (a + b) / 4;
}

}  // namespace model
