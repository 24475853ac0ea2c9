/*
 * Scales a part of the raster to device pixels by averaging the raster area under each one.
 * FootprintsAlong works out the shares for columns and rows separately; AverageRaster sums along
 * each raster row into the array across, swaps in the colours of the shown pixels, then sums over
 * the rows and divides by the total weight. The swap has to sit between the two passes, where a
 * raster pixel still belongs to a single row of across.
 */
#include "raster_average.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// A raster pixel along one axis and the share of a device pixel it covers.
struct Share {
    int pixel;
    // Measured in raster pixels, so inside the raster a device pixel's weights add up to 1 /
    // scale, 0.5 at scale 2, and not to 1; AverageRaster divides by the total at the end.
    double weight;
};

// For each of `count` device pixels from `first` along one axis, the raster
// pixels (of `size`) it covers: those of device pixel i are
// shares[starts[i]] up to shares[starts[i + 1]].
struct Footprints {
    std::vector<Share> shares;
    // Holds count + 1 entries; the last closes the range of the last device pixel.
    std::vector<std::size_t> starts;
};

Footprints FootprintsAlong(int first, int count, double origin, double scale, int size) {
    Footprints along;
    for (int i = 0; i < count; ++i) {
        along.starts.push_back(along.shares.size());
        const double from = std::clamp((first + i - origin) / scale, 0.0, double(size));
        const double to = std::clamp((first + i + 1 - origin) / scale, 0.0, double(size));
        for (int pixel = static_cast<int>(from); pixel < to; ++pixel) {
            const double weight = std::min(to, pixel + 1.0) - std::max(from, double(pixel));
            if (weight > 0) along.shares.push_back({pixel, weight});
        }
        // A device pixel past the raster's edge shows the pixel at the edge.
        if (along.shares.size() == along.starts.back())
            along.shares.push_back({std::clamp(static_cast<int>(from), 0, size - 1), 1});
    }
    along.starts.push_back(along.shares.size());
    return along;
}

using Colour = std::array<double, 3>;

void AddWeighted(Colour& sum, QRgb pixel, double weight) {
    sum[0] += qRed(pixel) * weight;
    sum[1] += qGreen(pixel) * weight;
    sum[2] += qBlue(pixel) * weight;
}

// The weight is above zero because FootprintsAlong gives each device pixel at least one share. The
// clamp holds the result in a byte's range.
int Channel(double sum, double weight) {
    return std::clamp(static_cast<int>(std::lround(sum / weight)), 0, 255);
}

}  // namespace

// The device area must not be empty, as the first and last raster rows are read from its shares.
// The raster must hold 32-bit pixels; out is the area's top left pixel and stride is in bytes.
void AverageRaster(const QImage& raster, const std::vector<ShownPixel>& shown, const QRect& device,
                   double scale, QPointF origin, uchar* out, qsizetype stride) {
    const Footprints columns =
        FootprintsAlong(device.left(), device.width(), origin.x(), scale, raster.width());
    const Footprints rows =
        FootprintsAlong(device.top(), device.height(), origin.y(), scale, raster.height());
    // Each raster row under the area, first averaged across each device
    // column: rows are shared by neighbouring device rows.
    const int firstRow = rows.shares.front().pixel;
    const int lastRow = rows.shares.back().pixel;
    const auto width = static_cast<std::size_t>(device.width());
    std::vector<Colour> across(static_cast<std::size_t>(lastRow - firstRow + 1) * width);
    std::vector<double> columnWeights(width);
    for (std::size_t i = 0; i < width; ++i) {
        for (std::size_t k = columns.starts[i]; k < columns.starts[i + 1]; ++k)
            columnWeights[i] += columns.shares[k].weight;
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(raster.constScanLine(row));
        Colour* sums = &across[static_cast<std::size_t>(row - firstRow) * width];
        for (std::size_t i = 0; i < width; ++i) {
            for (std::size_t k = columns.starts[i]; k < columns.starts[i + 1]; ++k)
                AddWeighted(sums[i], in[columns.shares[k].pixel], columns.shares[k].weight);
        }
    }
    // A pixel shown in another colour moves its shares from the raster's.
    for (const ShownPixel& pixel : shown) {
        if (pixel.y < firstRow || pixel.y > lastRow) continue;
        const QRgb own = raster.pixel(pixel.x, pixel.y);
        Colour* sums = &across[static_cast<std::size_t>(pixel.y - firstRow) * width];
        // The device columns the pixel's block can touch, counted from the area's left: at origin
        // 0, scale 1.5 and an area starting at 0, pixel 1 gives columns 1 and 2. A column let in
        // by rounding is passed over by the test on the share's pixel below.
        const int from = static_cast<int>(std::floor(origin.x() + pixel.x * scale)) - device.left();
        const int to =
            static_cast<int>(std::ceil(origin.x() + (pixel.x + 1) * scale)) - device.left();
        for (int i = std::max(from, 0); i < std::min(to, device.width()); ++i) {
            const auto column = static_cast<std::size_t>(i);
            for (std::size_t k = columns.starts[column]; k < columns.starts[column + 1]; ++k) {
                if (columns.shares[k].pixel != pixel.x) continue;
                AddWeighted(sums[column], own, -columns.shares[k].weight);
                AddWeighted(sums[column], pixel.colour, columns.shares[k].weight);
            }
        }
    }
    for (int j = 0; j < device.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(out + j * stride);
        const auto rowsFrom = rows.starts[static_cast<std::size_t>(j)];
        const auto rowsTo = rows.starts[static_cast<std::size_t>(j) + 1];
        double rowWeight = 0;
        for (std::size_t k = rowsFrom; k < rowsTo; ++k)
            rowWeight += rows.shares[k].weight;
        for (std::size_t i = 0; i < width; ++i) {
            Colour sum{};
            for (std::size_t k = rowsFrom; k < rowsTo; ++k) {
                const Colour& part =
                    across[static_cast<std::size_t>(rows.shares[k].pixel - firstRow) * width + i];
                for (int c = 0; c < 3; ++c)
                    sum[c] += part[c] * rows.shares[k].weight;
            }
            // A footprint's weight is the product of its two sides, 0.5 * 0.5 = 0.25 at scale 2
            // inside the raster.
            const double weight = rowWeight * columnWeights[i];
            line[i] =
                qRgb(Channel(sum[0], weight), Channel(sum[1], weight), Channel(sum[2], weight));
        }
    }
}

}  // namespace ui
