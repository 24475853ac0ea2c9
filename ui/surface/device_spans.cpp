/*
 * Records an item's painted pixels as runs of equal colour and writes them back into a device
 * image under a clip. Collect scans the item's own image row by row and groups the runs into bands
 * of rows; Fill uses the bands to pass over runs that a clip rectangle cannot touch. Run positions
 * are device coordinates, so they hold only for the placement they were taken at.
 */
#include "device_spans.h"

#include <algorithm>

namespace ui {

namespace {

// A channel times an alpha, rounded as Qt's raster engine rounds it
// (BYTE_MUL in its drawing helpers), so that a pixel put down again is the
// very one Qt put down.
uint ChannelTimes(uint channel, uint alpha) {
    // Channel 200 at alpha 128 gives 25600, then 25600 + 100 + 128 = 25828, and so 100. At alpha
    // 255 a channel of 255 stays 255.
    const uint product = channel * alpha;
    return (product + (product >> 8) + 0x80) >> 8;
}

// The premultiplied pixel over the device pixel, as Qt's source-over puts
// it down.
QRgb Over(QRgb painted, QRgb below) {
    // The painted channels already carry their alpha, so only the pixel below is weighted.
    const uint rest = 255 - qAlpha(painted);
    return qRgba(static_cast<int>(qRed(painted) + ChannelTimes(qRed(below), rest)),
                 static_cast<int>(qGreen(painted) + ChannelTimes(qGreen(below), rest)),
                 static_cast<int>(qBlue(painted) + ChannelTimes(qBlue(below), rest)),
                 static_cast<int>(qAlpha(painted) + ChannelTimes(qAlpha(below), rest)));
}

}  // namespace

void DeviceSpans::Collect(const QImage& alone, QPoint origin) {
    runs_.clear();
    const int width = alone.width();
    for (int y = 0; y < alone.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        const QRgb* const end = row + width;
        const QRgb* at = row;
        while (at != end) {
            // Zero is the transparent fill that the item left untouched, so it makes no run.
            at = std::find_if(at, end, [](QRgb pixel) { return pixel != 0; });
            if (at == end) break;
            const QRgb* const first = at;
            at = std::find_if(at, end, [first](QRgb pixel) { return pixel != *first; });
            runs_.push_back({origin.y() + y, origin.x() + static_cast<int>(first - row),
                             origin.x() + static_cast<int>(at - row), *first});
        }
    }
    top_ = origin.y();
    bands_.assign(static_cast<std::size_t>((alone.height() + kBandRows - 1) / kBandRows),
                  {.firstRun = 0, .endRun = 0, .left = 0, .right = 0});
    // Runs were added row by row, so those of one band are neighbours and two indexes are enough
    // to name them.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        Band& band = bands_[static_cast<std::size_t>((run.y - top_) / kBandRows)];
        // Equal indexes mark a band without runs yet. Its first run sets the columns outright, as
        // the initial zeros would otherwise pull left down to 0.
        if (band.endRun == band.firstRun) {
            band = {.firstRun = i, .endRun = i, .left = run.left, .right = run.right};
        }
        band.endRun = i + 1;
        band.left = std::min(band.left, run.left);
        band.right = std::max(band.right, run.right);
    }
}

void DeviceSpans::Fill(QImage& device, const QRegion& clip) const {
    const QRect bounds = device.rect();
    uchar* const bits = device.bits();
    const qsizetype stride = device.bytesPerLine();
    // The rectangles of a QRegion do not overlap, so a partly covered pixel is blended only once
    // per call.
    for (const QRect& area : clip) {
        const QRect shown = area.intersected(bounds);
        if (shown.isEmpty() || shown.bottom() < top_) continue;
        const int firstBand = std::max(shown.top() - top_, 0) / kBandRows;
        // Before anything is taken there are no bands, which makes this -1 and skips the loop.
        const int lastBand =
            std::min((shown.bottom() - top_) / kBandRows, static_cast<int>(bands_.size()) - 1);
        for (int b = firstBand; b <= lastBand; ++b) {
            const Band& band = bands_[static_cast<std::size_t>(b)];
            if (band.right <= shown.left() || band.left > shown.right()) continue;
            for (std::size_t i = band.firstRun; i < band.endRun; ++i) {
                const Run& run = runs_[i];
                if (run.y < shown.top() || run.y > shown.bottom()) continue;
                const int left = std::max(run.left, shown.left());
                // QRect's right edge is inclusive while a run's is one past the end, hence the
                // added 1.
                const int right = std::min(run.right, shown.right() + 1);
                if (left >= right) continue;
                auto* row = reinterpret_cast<QRgb*>(bits + run.y * stride);
                if (qAlpha(run.painted) == 255) {
                    std::fill(row + left, row + right, run.painted);
                } else {
                    for (QRgb* pixel = row + left; pixel != row + right; ++pixel)
                        *pixel = Over(run.painted, *pixel);
                }
            }
        }
    }
}

}  // namespace ui
