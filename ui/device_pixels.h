#pragma once

#include <cmath>

namespace ui {

// At a fractional scale one raster pixel covers one or two device pixels.
// Each device pixel shows the raster pixel under its centre, and a pointer on
// a device pixel points at that same raster pixel: what is hit is what is
// seen, at every scale. `origin` is the device coordinate of the surface's
// edge, `scale` the device pixels per surface pixel.
inline double SurfacePixelAt(double devicePixel, double origin, double scale) {
    return std::floor((std::floor(devicePixel) + 0.5 - origin) / scale);
}

}  // namespace ui
