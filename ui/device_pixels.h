#pragma once

#include <QPointF>
#include <QWidget>
#include <cmath>

namespace ui {

// At a fractional scale one raster pixel covers one or two device pixels.
// Each device pixel shows the raster pixel under its centre, and a pointer on
// a device pixel points at that same raster pixel: what is hit is what is
// seen, at every scale. `origin` is the device coordinate of the surface's
// edge, `scale` the device pixels per surface pixel.
inline double SurfacePixelAt(double devicePixel, double origin, double scale) {
    // A pointer's device coordinate comes back from Qt's division by the
    // scale and may fall a rounding error short of its whole pixel.
    constexpr double kRoundingError = 1e-6;
    return std::floor((std::floor(devicePixel + kRoundingError) + 0.5 - origin) / scale);
}

// Where a widget's pixels lie among the device pixels of the window that
// shows it: device pixels per widget pixel, and the device coordinate of the
// widget's top left edge.
struct DevicePlacement {
    double scale;
    QPointF origin;
};
DevicePlacement PlacementOnDevice(const QWidget& widget);

}  // namespace ui
