#pragma once

#include <array>
#include <string>

#include "controls.h"

namespace lesson {

// The numbers of the option group: the eight pens, the thin row's red,
// green, blue and eraser then the thick row's, followed by the four line
// colours.
inline constexpr int kPenCount = 8;
inline constexpr int PenOption(int pen) {
    return pen;
}
inline constexpr int ThinPenOption(int index) {
    return PenOption(index);
}
inline constexpr int ThickPenOption(int index) {
    return PenOption(4 + index);
}
inline constexpr int LineColourOption(int index) {
    return kPenCount + index;
}

// Every control of the window outside the drawing area, as plain data: what
// a front end shows and where its clicks go.
struct Panel {
    std::string windowTitle;
    Label title;
    Button lineButton;
    std::array<OptionButton, 4> lineColourOptions;  // red, green, blue, white
    std::array<CheckBox, 5> lineSlotBoxes;          // ticked while slot k + 1 holds a line
    Button memoButton;
    Label thickRowLabel;
    Label thinRowLabel;
    std::array<OptionButton, 4> thinPenOptions;   // red, green, blue, eraser
    std::array<OptionButton, 4> thickPenOptions;  // red, green, blue, eraser
    OptionGroup options;                          // all twelve option buttons
    Button resetButton;
    Button gridButton;
    CheckBox inscribedBox;
    Readout inscribedReadout;
    CheckBox centralBox;
    Readout centralReadout;
    CheckBox arcBandBox;
    Label arcBandNote;
    Label traceLimitNote;
    Button leaveTraceButton;
    Label eraseOrderNote;
    Button eraseTraceButton;
    CheckBox auxiliaryLineBox;
    // Ticked, a drag of the figure leaves the marks of every step on the raster.
    CheckBox keepMarksBox;
    Button printButton;
    Button quitButton;
};

// The panel as the window is built: its captions, the option buttons
// disabled, the thin red pen selected.
Panel BuildPanel();

// Enables or disables a row of option buttons.
template <std::size_t N>
void SetEnabled(std::array<OptionButton, N>& options, bool enabled) {
    for (OptionButton& option : options)
        option.enabled = enabled;
}

}  // namespace lesson
