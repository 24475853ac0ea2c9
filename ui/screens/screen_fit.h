#pragma once

#include <QSize>

namespace ui {

// What a window manager adds around a top-level window, in device pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The largest uniform scale at which a client area of `client` pixels, with
// its frame around it, fits `available` device pixels; below 1 on a screen
// smaller than the window, down to a quarter.
double LargestFittingScale(QSize client, FrameExtents frame, QSize available);

// Makes Qt show the whole window, of `client` pixels, at the largest scale
// at which it fits the available area of the screen it opens on, and
// returns the scale, below 1, by which the window must be shrunk on a
// screen smaller than itself (ShrunkWindow), or 1. Must run before the
// application object exists: Qt takes its scale then, once, for every
// window.
double ScaleToFitScreen(int argc, char** argv, QSize client);

}  // namespace ui
