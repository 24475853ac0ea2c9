#include "device_spans.h"

#include <algorithm>

namespace ui {

void DeviceSpans::Collect(const QImage& alone, QPoint origin) {
    runs_.clear();
    for (int y = 0; y < alone.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        int x = 0;
        while (x < alone.width()) {
            while (x < alone.width() && row[x] == 0)
                ++x;
            const int left = x;
            while (x < alone.width() && row[x] != 0)
                ++x;
            if (x > left) runs_.push_back({origin.y() + y, origin.x() + left, origin.x() + x});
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
        auto run = std::lower_bound(runs_.begin(), runs_.end(), shown.top(),
                                    [](const Run& r, int y) { return r.y < y; });
        for (; run != runs_.end() && run->y <= shown.bottom(); ++run) {
            const int left = std::max(run->left, shown.left());
            const int right = std::min(run->right, shown.right() + 1);
            if (left >= right) continue;
            auto* row = reinterpret_cast<QRgb*>(bits + run->y * stride);
            std::fill(row + left, row + right, opaque);
        }
    }
}

}  // namespace ui
