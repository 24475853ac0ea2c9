/*
 * Builds the spoken text afresh from the control's current state at each call, so a caller holds
 * no live name.
 */
#include "panel_controls.h"

namespace lesson {

std::string SpokenName(const ControlName& name, const Button& button) {
    std::string spoken(name.spoken);
    if (button.bold) spoken += " オン";
    return spoken;
}

std::string SpokenName(const ControlName& name, const Readout& readout) {
    return std::string(name.spoken) + " " + readout.caption + "°";
}

}  // namespace lesson
