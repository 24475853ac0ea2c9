#pragma once

#include <cstdint>

namespace lesson {

// The codes of PointerEvent::button; a move carries the held ones or-ed.
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kMiddleButton = 4;

// The codes of PointerEvent::modifiers, or-ed.
inline constexpr std::int16_t kShiftKey = 1;
inline constexpr std::int16_t kCtrlKey = 2;
inline constexpr std::int16_t kAltKey = 4;

// A pointer event as the drawing area's handlers take it: the button (for a
// move, the held buttons), the modifier keys and the position in surface
// pixels.
struct PointerEvent {
    std::int16_t button;
    std::int16_t modifiers;
    float x;
    float y;
};

}  // namespace lesson
