#pragma once

#include "screen_fit.h"

namespace ui {

// The frame the X window manager will put around a new top-level window,
// asked of it before any window exists (_NET_REQUEST_FRAME_EXTENTS). Zero
// when there is no X display or no window manager that answers.
FrameExtents WindowManagerFrame();

}  // namespace ui
