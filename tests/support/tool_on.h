#pragma once

#include <string>

#include "lesson/tools.h"

namespace test_support {

// The tool that is on, by name, so that a failure tells which.
inline std::string ToolOn(const lesson::Tools& tools) {
    if (tools.IsOn(tools.figure)) return "figure";
    if (tools.IsOn(tools.memoPen)) return "memo pen";
    if (tools.IsOn(tools.line)) return "line";
    return "none";
}

}  // namespace test_support
