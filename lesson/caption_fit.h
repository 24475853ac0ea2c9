#pragma once

#include <functional>
#include <string>

#include "panel_controls.h"

namespace lesson {

// How much of the window a caption takes in its control at a pixel size, as
// a front end lays it out: its width from the edge the control keeps (for a
// centred caption, the whole width), with what the control draws before or
// around the text (a box's tick, a button's bevel), and the height of all
// its lines.
struct CaptionExtent {
    int width;
    int height;
};
using MeasureCaption = std::function<CaptionExtent(
    const ControlEntry& entry, const std::string& caption, int pixelSize, bool bold)>;

// The room a control's caption has: a button's is the button; a label's, a
// box's or an option's runs from the edge its alignment keeps (both ways
// from the centre of a centred one) to the nearest control of its row, the
// drawing area or the window's edge, at the control's height. A control is
// of another's row when the middle of one lies within the other's height.
CaptionExtent CaptionRoom(const Panel& panel, const ControlEntry& entry, bool button);

// The smallest size a caption is set at to fit.
inline constexpr int kSmallestCaptionPixels = 7;

// Fits every caption of the panel but the readouts' (whose digits every
// language shares, and which the front ends fit by the widest they can show)
// into its room, by one rule on every front end: a caption that fits at its
// font's size stays as it is; else, from that size down a pixel at a time,
// the first size at which it fits on one line, or on two broken at a space
// where the control has the height for two lines at its font's size. A button is measured bold, as
// a tool's shows while its tool is on, so that its caption fits either way.
// A caption that fits at no size is set at the smallest.
void FitCaptions(Panel& panel, const MeasureCaption& measure);

}  // namespace lesson
