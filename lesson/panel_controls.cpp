/*
 * Translates a control's spoken name, then adds its state: a bold button gets the "on" wording, a
 * readout its caption and unit, "円周角 33°".
 */
#include "panel_controls.h"

namespace lesson {

std::string SpokenName(const ControlEntry& entry) {
    return Tr(entry.spoken);
}

std::string SpokenName(const ControlEntry& entry, const Button& button) {
    if (!button.bold) return SpokenName(entry);
    return Format(Tr("%1 オン"), {SpokenName(entry)});
}

std::string SpokenName(const ControlEntry& entry, const Readout& readout) {
    return SpokenName(entry) + " " + readout.caption + readout.unit.caption;
}

}  // namespace lesson
