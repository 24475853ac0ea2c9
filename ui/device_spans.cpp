/*
 * Records where an image has non-zero pixels, as horizontal runs, and later paints those runs in
 * one colour onto a device image within a clip. Collect replaces the earlier runs and must come
 * before Fill.
 */
#include "device_spans.h"

#include <algorithm>

namespace ui {

void DeviceSpans::Collect(const QImage& alone, QPoint origin) {
    runs_.clear();
    const int width = alone.width();
    for (int y = 0; y < alone.height(); ++y) {
        // Reading rows as QRgb needs an image with 32 bits per pixel.
        const auto* row = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        const QRgb* const end = row + width;
        const QRgb* at = row;
        while (at != end) {
            at = std::find_if(at, end, [](QRgb pixel) { return pixel != 0; });
            const QRgb* const first = at;
            at = std::find(at, end, QRgb{0});
            if (at != first) {
                // The right end is exclusive: with origin (10, 5), a first row of 0, c, c, 0 gives
                // y 5, left 11, right 13.
                runs_.push_back({origin.y() + y, origin.x() + static_cast<int>(first - row),
                                 origin.x() + static_cast<int>(at - row)});
            }
        }
    }
}

void DeviceSpans::Fill(QImage& device, const QRegion& clip, QRgb colour) const {
    const QRect bounds = device.rect();
    const QRgb opaque = colour | 0xFF000000U;
    uchar* const bits = device.bits();
    const qsizetype stride = device.bytesPerLine();
    for (const QRect& area : clip) {
        const QRect shown = area.intersected(bounds);
        if (shown.isEmpty()) continue;
        // Collect stores runs by ascending y, which this binary search relies on.
        auto run = std::lower_bound(runs_.begin(), runs_.end(), shown.top(),
                                    [](const Run& r, int y) { return r.y < y; });
        for (; run != runs_.end() && run->y <= shown.bottom(); ++run) {
            const int left = std::max(run->left, shown.left());
            // QRect::right() is inclusive, hence the + 1: run 11 to 13 in an area from x 12 to 20
            // fills pixel 12 only.
            const int right = std::min(run->right, shown.right() + 1);
            if (left >= right) continue;
            auto* row = reinterpret_cast<QRgb*>(bits + run->y * stride);
            std::fill(row + left, row + right, opaque);
        }
    }
}

}  // namespace ui
