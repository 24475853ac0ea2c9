#pragma once

#include <cstdint>

namespace lesson {

// A pointer event as the drawing area's handlers take it: the button (1 left,
// 2 right, 4 middle; for a move, the held buttons), the modifier keys and the
// position in surface pixels.
struct PointerEvent {
    std::int16_t button;
    std::int16_t shift;
    float x;
    float y;
};

}  // namespace lesson
