#include "device_spans.h"

#include <algorithm>

namespace ui {

void DeviceSpans::Collect(const QImage& alone, QPoint origin) {
    runs_.clear();
    const int width = alone.width();
    for (int y = 0; y < alone.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        const QRgb* const end = row + width;
        const QRgb* at = row;
        while (at != end) {
            at = std::find_if(at, end, [](QRgb pixel) { return pixel != 0; });
            const QRgb* const first = at;
            at = std::find(at, end, QRgb{0});
            if (at != first) {
                runs_.push_back({origin.y() + y, origin.x() + static_cast<int>(first - row),
                                 origin.x() + static_cast<int>(at - row)});
            }
        }
    }
    top_ = origin.y();
    bands_.assign(static_cast<std::size_t>((alone.height() + kBandRows - 1) / kBandRows),
                  {.firstRun = 0, .endRun = 0, .left = 0, .right = 0});
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        Band& band = bands_[static_cast<std::size_t>((run.y - top_) / kBandRows)];
        if (band.endRun == band.firstRun) {
            band = {.firstRun = i, .endRun = i, .left = run.left, .right = run.right};
        }
        band.endRun = i + 1;
        band.left = std::min(band.left, run.left);
        band.right = std::max(band.right, run.right);
    }
}

void DeviceSpans::Fill(QImage& device, const QRegion& clip, QRgb colour) const {
    const QRect bounds = device.rect();
    const QRgb opaque = colour | 0xFF000000U;
    uchar* const bits = device.bits();
    const qsizetype stride = device.bytesPerLine();
    for (const QRect& area : clip) {
        const QRect shown = area.intersected(bounds);
        if (shown.isEmpty() || shown.bottom() < top_) continue;
        const int firstBand = std::max(shown.top() - top_, 0) / kBandRows;
        const int lastBand =
            std::min((shown.bottom() - top_) / kBandRows, static_cast<int>(bands_.size()) - 1);
        for (int b = firstBand; b <= lastBand; ++b) {
            const Band& band = bands_[static_cast<std::size_t>(b)];
            if (band.right <= shown.left() || band.left > shown.right()) continue;
            for (std::size_t i = band.firstRun; i < band.endRun; ++i) {
                const Run& run = runs_[i];
                if (run.y < shown.top() || run.y > shown.bottom()) continue;
                const int left = std::max(run.left, shown.left());
                const int right = std::min(run.right, shown.right() + 1);
                if (left >= right) continue;
                auto* row = reinterpret_cast<QRgb*>(bits + run.y * stride);
                std::fill(row + left, row + right, opaque);
            }
        }
    }
}

}  // namespace ui
