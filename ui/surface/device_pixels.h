#pragma once

#include <QMouseEvent>
#include <QPointF>
#include <QWidget>
#include <cmath>

namespace ui {

// At a fractional scale above 1 one raster pixel covers one or two device
// pixels. Each device pixel shows the raster pixel under its centre, and a
// pointer on a device pixel points at that same raster pixel: what is hit is
// what is seen, at every scale. Below 1, where a device pixel shows the mean
// of several raster pixels, the pointer points at the one under its centre.
// `origin` is the device coordinate of the surface's edge, `scale` the
// device pixels per surface pixel.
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

// The pointer of a mouse event on the widget, in the device pixels of its
// placement. Qt rounds the position of an event from the window system to
// whole widget pixels, which at a fractional scale may be a device pixel or
// two from the pointer; its position in the window keeps the fraction of
// Qt's division by the window's own ratio (the widget's is rounded to
// 1/65536). A window shown shrunk gets its events from the view, exact.
QPointF PointerOnDevice(const QWidget& widget, const QMouseEvent& event,
                        const DevicePlacement& placement);

}  // namespace ui
