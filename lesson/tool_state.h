#pragma once

#include <cstdint>

#include "model/palette_index.h"

namespace lesson {

// What the pointer works with: the figure itself (P, A, B and the radius
// handle), the memo pen, or the straight-line tool.
enum class Tool { kFigure, kMemo, kLine };

// What the tools and the pointer keep between events.
struct ToolState {
    Tool tool = Tool::kFigure;
    // The memo pen touches the raster while the left button is held.
    bool penDown = false;
    // A straight line follows the pointer from its press to its release.
    bool lineDragging = false;
    // The slot, 1 to 5, that the line tool draws in next; 0 when all are used.
    std::int16_t lineSlot = 0;
    model::PaletteIndex penColour = 0;
    model::PaletteIndex lineColour = 0;
    bool gridShown = false;
    // How many traces are on the surface, 0 to 5.
    std::int16_t traceCount = 0;
    // Where the pointer was last, from which the memo pen draws on.
    float lastX = 0;
    float lastY = 0;
};

}  // namespace lesson
