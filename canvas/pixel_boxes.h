#pragma once

#include <vector>

#include "pixel_grid.h"

namespace canvas {

// Adds a box to a list of the boxes where pixels changed. A few boxes keep
// a restore or a repaint small; many are merged into one. A box that one of
// them already holds adds nothing: a step often paints over the box of one
// before it, as white erases red.
void AddBox(std::vector<PixelBox>& boxes, const PixelBox& box);

}  // namespace canvas
