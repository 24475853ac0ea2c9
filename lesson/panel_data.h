#pragma once

#include <array>
#include <string>

#include "controls.h"

namespace lesson {

// The option group's numbers of the two rows.
inline constexpr int PenOption(int index) {
    return index;
}
inline constexpr int LineColourOption(int index) {
    return 8 + index;
}

// Every control of the window outside the drawing area, under its design
// name, as plain data: what a front end shows and where its clicks go.
struct Panel {
    std::string title;  // the window's caption
    Label Label1;
    Button Command1;                      // initial screen
    Button Command2;                      // quit
    Button Command3;                      // memo
    Button Command4;                      // grid
    Button Command5;                      // straight line
    Button Command6;                      // print
    std::array<Button, 2> Command7;       // leave trace, erase trace
    std::array<OptionButton, 8> Option1;  // pen: 0..3 thin, 4..7 thick
    std::array<OptionButton, 4> Option2;  // line colour
    OptionGroup options;                  // all twelve option buttons
    std::array<CheckBox, 5> Check1;       // straight-line slots
    std::array<CheckBox, 2> Check2;       // readouts: 0 central, 1 inscribed
    CheckBox Check3;                      // nonClear
    CheckBox Check4;                      // auxiliary line
    CheckBox Check5;                      // arc band
    std::array<Label, 2> Label4;          // thick, thin
    std::array<Label, 2> Label5;          // readouts
    std::array<Label, 2> Label6;          // degree signs
    Label Label8;
    Label Label9;
    Label Label10;
};

// The panel as the window is built: the design's captions, the option
// buttons disabled, the thin red pen selected.
Panel BuildPanel();

// Enables or disables a row of option buttons.
template <std::size_t N>
void SetEnabled(std::array<OptionButton, N>& options, bool enabled) {
    for (OptionButton& option : options)
        option.enabled = enabled;
}

}  // namespace lesson
