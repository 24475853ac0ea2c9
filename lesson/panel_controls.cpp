#include "panel_controls.h"

namespace lesson {

std::string SpokenName(const ControlEntry& entry, const Button& button) {
    std::string spoken(entry.spoken);
    if (button.bold) spoken += " オン";
    return spoken;
}

std::string SpokenName(const ControlEntry& entry, const Readout& readout) {
    return std::string(entry.spoken) + " " + readout.caption + readout.unit.caption;
}

}  // namespace lesson
