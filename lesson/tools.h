#pragma once

#include <array>

#include "figure_tool.h"
#include "line_tool.h"
#include "memo_pen.h"

namespace lesson {

// The drawing area's three tools, each with its own state, and the one that
// is on. Only Lesson::SwitchTool changes which.
struct Tools {
    FigureTool figure;
    MemoPen memoPen;
    LineTool line;
    Tool* on = &figure;

    bool IsOn(const Tool& tool) const { return on == &tool; }
    std::array<Tool*, 3> all() { return {&figure, &memoPen, &line}; }
};

}  // namespace lesson
