#include <QProcess>
#include <QTest>
#include <cmath>

#include "tests/ui/window_session.h"

// The X server's own pointer on the drawing area, at the Qt scale factor the
// script runs the test with: a press on a device pixel lands on the raster
// pixel whose block holds that device pixel, the block the screen shows it
// in. Qt hands a widget a window system event's position rounded to whole
// logical pixels, which is not where the pointer is at a fractional scale.
class RealPointerTest : public QObject {
    Q_OBJECT

  private slots:
    void pressLandsInTheBlockThatHoldsIt_data();
    void pressLandsInTheBlockThatHoldsIt();
};

namespace {

// Counts the presses that reached a widget; a second press soon after the
// first comes as a double click.
class PressCounter : public QObject {
  public:
    explicit PressCounter(QWidget* watched) { watched->installEventFilter(this); }
    int presses = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            ++presses;
        return QObject::eventFilter(watched, event);
    }
};

// The raster pixel whose block, at this scale, holds the device pixel's centre.
int BlockOwner(int devicePixel, double origin, double scale) {
    return static_cast<int>(std::floor((devicePixel + 0.5 - origin) / scale));
}

}  // namespace

void RealPointerTest::pressLandsInTheBlockThatHoldsIt_data() {
    // The first of a run of device pixels along a diagonal, as offsets from
    // the surface's device edge: consecutive pixels fall at every place
    // within a block. The last run ends inside the surface at the smallest
    // scale.
    QTest::addColumn<QPoint>("first");
    QTest::newRow("near the top left") << QPoint(2, 3);
    QTest::newRow("middle") << QPoint(640, 467);
    QTest::newRow("near the bottom right") << QPoint(920, 655);
}

void RealPointerTest::pressLandsInTheBlockThatHoldsIt() {
    QFETCH(QPoint, first);
    WindowSession session;
    session.window.move(0, 0);
    QTRY_COMPARE(session.window.pos(), QPoint(0, 0));
    const double scale = session.window.devicePixelRatioF();
    const QPointF origin = session.surface()->mapTo(&session.window, QPointF(0, 0)) * scale;
    const PressCounter counter(session.surface());
    for (int step = 0; step < 8; ++step) {
        const QPoint device = (origin + first + QPointF(step, step)).toPoint();
        QCOMPARE(QProcess::execute("xdotool", {"mousemove", QString::number(device.x()),
                                               QString::number(device.y()), "click", "1"}),
                 0);
        QTRY_COMPARE(counter.presses, step + 1);
        const QPointF landed(session.lastPointer().x, session.lastPointer().y);
        const QPointF expected(BlockOwner(device.x(), origin.x(), scale),
                               BlockOwner(device.y(), origin.y(), scale));
        QVERIFY2(landed == expected,
                 qPrintable(QStringLiteral("device pixel (%1, %2) at scale %3 landed on (%4, %5), "
                                           "its block is (%6, %7)")
                                .arg(device.x())
                                .arg(device.y())
                                .arg(scale, 0, 'g', 8)
                                .arg(landed.x())
                                .arg(landed.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }
}

QTEST_MAIN(RealPointerTest)
#include "real_pointer_test.moc"
