#include <QTest>
#include <cstdint>

#include "canvas/overlay_items.h"
#include "ui/surface/raster_view.h"

// The drawing area writes the raster straight into the window's image, into
// whatever part the window system asks for again: an expose after another
// window moved away can start on any device pixel. Every part must come out
// exactly as it does when the whole surface is written.
class RasterViewTest : public QObject {
    Q_OBJECT

  private slots:
    void partWritesWhatTheWholeWrites_data();
    void partWritesWhatTheWholeWrites();
    void wholeScaleShowsEachPixelAsItsBlock_data();
    void wholeScaleShowsEachPixelAsItsBlock();
};

namespace {

// A raster whose neighbouring pixels all differ, so that a block shifted by
// one device pixel shows.
QImage NoisyRaster() {
    QImage raster(canvas::kRasterWidth, canvas::kRasterHeight, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < raster.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(raster.scanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = 0xFF000000u | (state >> 8);
        }
    }
    return raster;
}

// The view of a noisy raster, with no items over it.
struct NoisyView {
    // The device image with the raster written at the scale into the clip,
    // magenta elsewhere.
    QImage Written(double scale, const QRegion& clip) {
        QImage device(static_cast<int>(canvas::kRasterWidth * scale),
                      static_cast<int>(canvas::kRasterHeight * scale), QImage::Format_RGB32);
        device.fill(Qt::magenta);
        view.Fill({&device, clip}, QTransform::fromScale(scale, scale));
        return device;
    }
    QImage Whole(double scale) { return Written(scale, QRect(QPoint(0, 0), QSize(4000, 4000))); }

    const QImage raster = NoisyRaster();
    const canvas::OverlayItems items;
    ui::RasterView view{raster, items};
};

void AddScales() {
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

}  // namespace

void RasterViewTest::partWritesWhatTheWholeWrites_data() {
    AddScales();
}

void RasterViewTest::partWritesWhatTheWholeWrites() {
    QFETCH(double, scale);
    NoisyView noisy;
    const QImage whole = noisy.Whole(scale);
    // Odd and even starts, widths below and above a few raster pixels.
    QRegion clip;
    for (const QRect& box : {QRect(7, 5, 33, 21), QRect(100, 300, 2, 2), QRect(1, 1, 1, 1),
                             QRect(211, 97, 17, 40), QRect(1000, 800, 9, 3)})
        clip += box;
    const QImage part = noisy.Written(scale, clip);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QRgb expected = clip.contains(QPoint(x, y)) ? whole.pixel(x, y) : 0xFFFF00FFu;
            if (part.pixel(x, y) != expected) {
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(part.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
            }
        }
    }
}

void RasterViewTest::wholeScaleShowsEachPixelAsItsBlock_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

void RasterViewTest::wholeScaleShowsEachPixelAsItsBlock() {
    QFETCH(int, scale);
    NoisyView noisy;
    const QImage whole = noisy.Whole(scale);
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (whole.pixel(x, y) != noisy.raster.pixel(x / scale, y / scale)) {
                QFAIL(
                    qPrintable(QStringLiteral("device pixel (%1, %2) is not raster pixel (%3, %4)")
                                   .arg(x)
                                   .arg(y)
                                   .arg(x / scale)
                                   .arg(y / scale)));
            }
        }
    }
}

QTEST_MAIN(RasterViewTest)
#include "raster_view_test.moc"
