#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace ui {

// The image a painter paints into, where its pixels can be written
// directly: a 32-bit image of Qt's raster engine, with the clip Qt set for
// the repaint, both in device pixels. Writing there only opaque colours within
// the clip puts down what an aliased solid painter would.
struct DeviceImage {
    QImage* image = nullptr;
    QRegion clip;
};

// The painter's device image, or none where it paints elsewhere (a printer,
// a picture, another format) or clips on its own.
DeviceImage DeviceImageOf(QPainter& painter);

}  // namespace ui
