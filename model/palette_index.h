#pragma once

#include <cstdint>

namespace model {

// A colour named by its number in the 16-colour palette of the PC text modes.
// Only these four ever reach the raster or the tools.
using PaletteIndex = std::int16_t;

inline constexpr PaletteIndex kBlue = 9;
inline constexpr PaletteIndex kGreen = 10;
inline constexpr PaletteIndex kRed = 12;
inline constexpr PaletteIndex kWhite = 15;

}  // namespace model
