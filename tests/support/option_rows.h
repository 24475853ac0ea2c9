#pragma once

#include <array>
#include <cstddef>

#include "lesson/controls.h"

namespace test_support {

// Whether every option button of a row of the panel is enabled, or every
// one disabled.
template <std::size_t N>
bool EveryOptionEnabled(const std::array<lesson::OptionButton, N>& row, bool enabled) {
    for (const lesson::OptionButton& option : row) {
        if (option.enabled != enabled) return false;
    }
    return true;
}

}  // namespace test_support
