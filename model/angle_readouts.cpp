#include "angle_readouts.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace model {

namespace {

double UnwrappedAngleA(const FigureState& state) {
    return state.angleA + 360 * state.turnsA;
}
double UnwrappedAngleB(const FigureState& state) {
    return state.angleB + 360 * state.turnsB;
}

double NumberFromText(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string NumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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
    // The half is taken from the text just written, as the panel reads it.
    readouts.inscribed = NumberText(NumberFromText(readouts.central) / 2);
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
