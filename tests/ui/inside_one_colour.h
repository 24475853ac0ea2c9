#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>

// Whatever the scale, the screen shows the picture of scale 1: where a
// device pixel lies inside one colour of it, with a pixel of the picture to
// spare all round, the device pixel shows exactly that colour. Only at the
// edges between colours may lines and letters drawn at the screen's own
// resolution, and the means of a shrunk raster, differ from it.
//
// The first device pixel of the picture's `area` that breaks this, if any:
// `screen` shows the picture `scaleOne` at `scale`, its top left corner at
// the device position `origin`.
inline QString FirstPixelOffItsColour(const QImage& screen, const QImage& scaleOne, QPointF origin,
                                      double scale, const QRect& area) {
    const QRectF devices((QPointF(area.topLeft()) * scale) + origin, QSizeF(area.size()) * scale);
    const int left = static_cast<int>(std::ceil(devices.left()));
    const int top = static_cast<int>(std::ceil(devices.top()));
    const int right = static_cast<int>(std::floor(devices.right()));
    const int bottom = static_cast<int>(std::floor(devices.bottom()));
    const auto firstPixel = [&](int device, double from) {
        return static_cast<int>(std::floor((device - from) / scale)) - 1;
    };
    const auto endPixel = [&](int device, double from) {
        return static_cast<int>(std::ceil((device + 1 - from) / scale)) + 1;
    };
    for (int dy = top; dy < bottom; ++dy) {
        const int y0 = std::max(firstPixel(dy, origin.y()), area.top());
        const int y1 = std::min(endPixel(dy, origin.y()), area.bottom() + 1);
        for (int dx = left; dx < right; ++dx) {
            const int x0 = std::max(firstPixel(dx, origin.x()), area.left());
            const int x1 = std::min(endPixel(dx, origin.x()), area.right() + 1);
            const QRgb colour = scaleOne.pixel(x0, y0);
            bool one = true;
            for (int y = y0; y < y1 && one; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(scaleOne.constScanLine(y));
                one = std::all_of(row + x0, row + x1, [colour](QRgb p) { return p == colour; });
            }
            if (!one || screen.pixel(dx, dy) == colour) continue;
            return QStringLiteral("device pixel (%1, %2) is %3 inside %4 at scale 1 (%5, %6)")
                .arg(dx)
                .arg(dy)
                .arg(screen.pixel(dx, dy) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                .arg(x0 + 1)
                .arg(y0 + 1);
        }
    }
    return {};
}
