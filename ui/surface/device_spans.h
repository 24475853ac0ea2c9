#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <vector>

namespace ui {

// The device pixels that one item of a single colour paints, as runs along
// device rows, taken once from Qt's own painting of the item alone. Filling
// them again puts down exactly those pixels, for the cost of writing them: a
// long wide line or the circle is not stroked anew at every repaint. A pen
// thinner than a device pixel, as at a scale below 1, Qt paints with its
// colour only in part, by how much of each pixel it covers, over what lies
// beneath; those pixels are put down the same way.
class DeviceSpans {
  public:
    // Takes what `paint` paints through a painter that maps as `toDevice`
    // does. `deviceBounds` must hold all of it, so that Qt strokes it whole.
    template <class Paint>
    void Take(const QTransform& toDevice, const QRect& deviceBounds, Paint paint) {
        QImage alone(deviceBounds.size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        {
            QPainter painter(&alone);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setTransform(
                toDevice * QTransform::fromTranslate(-deviceBounds.left(), -deviceBounds.top()));
            paint(painter);
        }
        Collect(alone, deviceBounds.topLeft());
    }

    // Writes the pixels taken, within `clip`, into the device image, as Qt
    // painted them.
    void Fill(QImage& device, const QRegion& clip) const;

  private:
    void Collect(const QImage& alone, QPoint origin);

    // Pixels of one value that Qt painted alone, premultiplied: opaque, or
    // the colour by the share of the pixel covered.
    struct Run {
        int y;
        int left;
        int right;  // one past the last pixel
        QRgb painted;
    };
    std::vector<Run> runs_;
    // The runs by bands of rows, with the columns each band's runs span, so
    // that a clip rectangle beside the item costs a glance per band.
    struct Band {
        std::size_t firstRun;
        std::size_t endRun;
        int left;
        int right;
    };
    static constexpr int kBandRows = 16;
    int top_ = 0;
    std::vector<Band> bands_;
};

}  // namespace ui
