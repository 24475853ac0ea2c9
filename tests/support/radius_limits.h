#pragma once

#include <cmath>

#include "model/pointer_drag.h"

namespace test_support {

// The whole radii next to the limits: a handle drag or a key step takes only
// radii strictly between them, so the radius stops at these.
inline float SmallestWholeRadius() {
    return std::floor(model::kRadiusLowerLimit) + 1;
}
inline float LargestWholeRadius() {
    return std::ceil(model::kRadiusUpperLimit) - 1;
}

}  // namespace test_support
