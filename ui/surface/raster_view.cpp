#include "raster_view.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "device_pixels.h"
#include "raster_average.h"

namespace ui {

namespace {

bool WholePixelShift(const QTransform& toDevice) {
    return toDevice.type() <= QTransform::TxTranslate &&
           toDevice.dx() == std::floor(toDevice.dx()) && toDevice.dy() == std::floor(toDevice.dy());
}

// The whole number of device pixels a raster pixel takes at this transform,
// with the raster's edge on a device pixel's edge, or 0.
int WholeScale(const QTransform& toDevice) {
    const double scale = toDevice.m11();
    const bool whole = toDevice.type() <= QTransform::TxScale && scale == toDevice.m22() &&
                       scale == std::floor(scale) && scale >= 1 && scale <= 16 &&
                       toDevice.dx() == std::floor(toDevice.dx()) &&
                       toDevice.dy() == std::floor(toDevice.dy());
    return whole ? static_cast<int>(scale) : 0;
}

int FloorDivide(int value, int by) {
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

// Writes `count` device pixels of a row at scale 2, from device pixel `from`
// on, counted from the raster's left edge: each raster pixel twice, the first
// perhaps cut by the area's edge. A drag's repaint at scale 2 writes some
// 100,000 device pixels, so four raster pixels go at a time, each put down
// twice by one shuffle.
void StretchRowTwice(QRgb* line, const QRgb* in, int from, int count) {
    int column = from / 2;
    if (from % 2 != 0 && count > 0) {
        *line++ = in[column++];
        --count;
    }
    using Four = std::uint32_t __attribute__((vector_size(16)));
    for (; count >= 8; count -= 8, column += 4, line += 8) {
        Four pixels;
        std::memcpy(&pixels, in + column, sizeof pixels);
        const Four left = __builtin_shufflevector(pixels, pixels, 0, 0, 1, 1);
        const Four right = __builtin_shufflevector(pixels, pixels, 2, 2, 3, 3);
        std::memcpy(line, &left, sizeof left);
        std::memcpy(line + 4, &right, sizeof right);
    }
    for (; count >= 2; count -= 2) {
        const QRgb pixel = in[column++];
        line[0] = pixel;
        line[1] = pixel;
        line += 2;
    }
    if (count > 0) *line = in[column];
}

void StretchRow(QRgb* line, const QRgb* in, int from, int count, int scale) {
    int column = from / scale;
    int left = scale - from % scale;
    for (; count > 0; --count) {
        *line++ = in[column];
        if (--left == 0) {
            ++column;
            left = scale;
        }
    }
}

}  // namespace

void RasterView::Paint(QPainter& painter, const QRect& area) {
    const QRect shown = area.intersected(raster_.rect());
    if (shown.isEmpty()) return;
    const QTransform toDevice = painter.deviceTransform();
    if (WholePixelShift(toDevice)) {
        painter.drawImage(shown.topLeft(), raster_, shown);
        return;
    }
    // Qt's own scaled image drawing rounds block edges its own way and leaves
    // seams at fractional scales; the device pixels are chosen here instead,
    // by the rule the pointer follows too, and put down one to one.
    const double scale = toDevice.m11();
    const QRect device = toDevice.mapRect(QRectF(shown)).toAlignedRect();
    // The image only grows: a drag paints many areas of many sizes, and each
    // is drawn from its top left corner.
    if (scaled_.width() < device.width() || scaled_.height() < device.height()) {
        scaled_ = QImage(std::max(scaled_.width(), device.width()),
                         std::max(scaled_.height(), device.height()), QImage::Format_RGB32);
    }
    ScaleInto(scaled_.bits(), scaled_.bytesPerLine(), device, toDevice,
              hidden_.Find(items_, raster_));
    scaled_.setDevicePixelRatio(scale);
    painter.drawImage(toDevice.inverted().map(QPointF(device.topLeft())), scaled_,
                      QRect(QPoint(0, 0), device.size()));
}

void RasterView::Fill(const DeviceImage& device, const QTransform& toDevice) {
    const QRect image = device.image->rect();
    uchar* const bits = device.image->bits();
    const qsizetype stride = device.image->bytesPerLine();
    const bool oneToOne = WholePixelShift(toDevice);
    const QPoint shift(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
    static const std::vector<ShownPixel> kNoneHidden;
    const std::vector<ShownPixel>& hidden = oneToOne ? kNoneHidden : hidden_.Find(items_, raster_);
    for (const QRect& clipped : device.clip) {
        const QRect area = clipped.intersected(image);
        if (area.isEmpty()) continue;
        uchar* const corner = bits + area.top() * stride + area.left() * 4;
        if (!oneToOne) {
            ScaleInto(corner, stride, area, toDevice, hidden);
            continue;
        }
        const QRect pixels = area.translated(-shift).intersected(raster_.rect());
        if (pixels != area.translated(-shift)) {
            ScaleInto(corner, stride, area, toDevice, hidden);
            continue;
        }
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            std::memcpy(bits + (y + shift.y()) * stride + area.left() * 4,
                        raster_.constScanLine(y) + pixels.left() * 4,
                        static_cast<std::size_t>(pixels.width()) * 4);
        }
    }
}

void RasterView::ScaleInto(uchar* out, qsizetype stride, const QRect& device,
                           const QTransform& toDevice, const std::vector<ShownPixel>& hidden) {
    if (toDevice.m11() < 1) {
        AverageRaster(raster_, hidden, device, toDevice.m11(),
                      QPointF(toDevice.dx(), toDevice.dy()), out, stride);
        return;
    }
    if (ScaleWholeInto(out, stride, device, toDevice, hidden)) return;
    // The raster column of every device column and the raster row of every
    // device row, found once for the area.
    columns_.clear();
    rows_.clear();
    const int lastColumn = raster_.width() - 1;
    const int lastRow = raster_.height() - 1;
    for (int i = 0; i < device.width(); ++i) {
        const double x = SurfacePixelAt(device.left() + i, toDevice.dx(), toDevice.m11());
        columns_.push_back(std::clamp(static_cast<int>(x), 0, lastColumn));
    }
    for (int j = 0; j < device.height(); ++j) {
        const double y = SurfacePixelAt(device.top() + j, toDevice.dy(), toDevice.m22());
        rows_.push_back(std::clamp(static_cast<int>(y), 0, lastRow));
    }
    for (int j = 0; j < device.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(out + j * stride);
        if (j > 0 && rows_[j] == rows_[j - 1]) {
            std::memcpy(line, out + (j - 1) * stride, static_cast<std::size_t>(device.width()) * 4);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(raster_.constScanLine(rows_[j]));
        for (const int column : columns_)
            *line++ = in[column];
    }
    // A hidden pixel's block: the device pixels that show it, as found above.
    for (const ShownPixel& shown : hidden) {
        if (shown.x < columns_.front() || shown.x > columns_.back() || shown.y < rows_.front() ||
            shown.y > rows_.back())
            continue;
        const auto left = std::lower_bound(columns_.begin(), columns_.end(), shown.x);
        const auto right = std::upper_bound(left, columns_.end(), shown.x);
        const auto top = std::lower_bound(rows_.begin(), rows_.end(), shown.y);
        const auto bottom = std::upper_bound(top, rows_.end(), shown.y);
        for (auto row = top; row != bottom; ++row) {
            auto* line = reinterpret_cast<QRgb*>(out + (row - rows_.begin()) * stride);
            std::fill(line + (left - columns_.begin()), line + (right - columns_.begin()),
                      shown.colour);
        }
    }
}

bool RasterView::ScaleWholeInto(uchar* out, qsizetype stride, const QRect& device,
                                const QTransform& toDevice, const std::vector<ShownPixel>& hidden) {
    const int scale = WholeScale(toDevice);
    if (scale == 0) return false;
    const int left = device.left() - static_cast<int>(toDevice.dx());
    const int top = device.top() - static_cast<int>(toDevice.dy());
    // Only where the area lies on the raster; at its edges the columns and
    // rows are clamped as at any scale.
    if (left < 0 || top < 0 || FloorDivide(left + device.width() - 1, scale) >= raster_.width() ||
        FloorDivide(top + device.height() - 1, scale) >= raster_.height()) {
        return false;
    }
    for (int j = 0; j < device.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(out + j * stride);
        if (j > 0 && (top + j) % scale != 0) {
            std::memcpy(line, out + (j - 1) * stride, static_cast<std::size_t>(device.width()) * 4);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(raster_.constScanLine((top + j) / scale));
        if (scale == 2) {
            StretchRowTwice(line, in, left, device.width());
        } else {
            StretchRow(line, in, left, device.width(), scale);
        }
    }
    // A hidden pixel's block, where it lies in the area.
    const QRect area(0, 0, device.width(), device.height());
    for (const ShownPixel& shown : hidden) {
        const QRect block =
            QRect(shown.x * scale - left, shown.y * scale - top, scale, scale).intersected(area);
        for (int j = block.top(); j <= block.bottom(); ++j) {
            auto* line = reinterpret_cast<QRgb*>(out + j * stride);
            std::fill(line + block.left(), line + block.right() + 1, shown.colour);
        }
    }
    return true;
}

}  // namespace ui
