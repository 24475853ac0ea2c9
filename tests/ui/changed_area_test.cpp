#include <QTest>
#include <algorithm>
#include <cmath>

#include "ui/surface/changed_area.h"

// The area the drawing surface paints again must hold every pixel that a
// changed stroke or box can have painted, or the screen keeps a trace of it;
// and it must stay a few rectangles, since each costs a paint and a request
// to the display server.
class ChangedAreaTest : public QObject {
    Q_OBJECT

  private slots:
    void holdsEveryPixelWithinReachOfASegment_data();
    void holdsEveryPixelWithinReachOfASegment();
    void holdsBoxesOnTheSurfaceOnly();
    void takesALongSlantedLineAsOneRectangleABand();
};

namespace {

constexpr QRect kSurface(0, 0, canvas::kRasterWidth, canvas::kRasterHeight);

double DistanceToSegment(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double length = QPointF::dotProduct(along, along);
    const double t =
        length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - from, along) / length, 0.0, 1.0);
    const QPointF nearest = from + along * t;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

// Whether the area holds every pixel of the box; QRegion::contains(QRect)
// is true on any overlap.
bool HoldsWhole(const QRegion& area, const QRect& box) {
    return QRegion(box).subtracted(area).isEmpty();
}

}  // namespace

void ChangedAreaTest::holdsEveryPixelWithinReachOfASegment_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("reach");
    QTest::newRow("steep chord") << QPointF(425.3, 51.7) << QPointF(301.9, 570.2) << 4.0;
    QTest::newRow("shallow chord") << QPointF(151.2, 300.5) << QPointF(700.8, 340.1) << 4.0;
    QTest::newRow("horizontal grid line") << QPointF(0, 250) << QPointF(874, 250) << 2.5;
    QTest::newRow("vertical grid line") << QPointF(325, 0) << QPointF(325, 626) << 2.5;
    QTest::newRow("a point") << QPointF(400.5, 96.25) << QPointF(400.5, 96.25) << 3.5;
    QTest::newRow("along a band's edge") << QPointF(100, 64) << QPointF(700, 64.4) << 3.5;
    QTest::newRow("partly off the surface") << QPointF(-300, -40) << QPointF(500, 700) << 4.0;
}

void ChangedAreaTest::holdsEveryPixelWithinReachOfASegment() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, reach);
    ui::ChangedArea changed;
    changed.AddSegment(from, to, reach);
    const QRegion area = changed.Take();
    int held = 0;
    for (int y = kSurface.top(); y <= kSurface.bottom(); ++y) {
        for (int x = kSurface.left(); x <= kSurface.right(); ++x) {
            if (DistanceToSegment(QPointF(x + 0.5, y + 0.5), from, to) > reach) continue;
            if (!area.contains(QPoint(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is left out").arg(x).arg(y)));
            ++held;
        }
    }
    QVERIFY(held > 0);
    QVERIFY(kSurface.contains(area.boundingRect()));
    QVERIFY(changed.Take().isEmpty());
}

void ChangedAreaTest::holdsBoxesOnTheSurfaceOnly() {
    ui::ChangedArea changed;
    const QRect letter(400, 90, 30, 28);
    const QRect overTheEdge(860, 600, 40, 40);
    changed.AddBox(letter);
    changed.AddBox(overTheEdge);
    changed.AddBox(QRect(-100, -100, 50, 50));
    const QRegion area = changed.Take();
    QVERIFY(HoldsWhole(area, letter));
    // Up to the surface's last column and row.
    QVERIFY(HoldsWhole(area, overTheEdge.intersected(kSurface)));
    QVERIFY(kSurface.contains(area.boundingRect()));
    QVERIFY(!area.contains(QPoint(0, 0)));
}

// A chord across the largest circle, before and after a step of P: no more
// rectangles than a band of rows takes one each across the whole surface.
void ChangedAreaTest::takesALongSlantedLineAsOneRectangleABand() {
    ui::ChangedArea changed;
    changed.AddSegment(QPointF(250, 80), QPointF(610, 560), 4);
    changed.AddSegment(QPointF(254, 78), QPointF(610, 560), 4);
    const QRegion area = changed.Take();
    QVERIFY2(area.rectCount() <= 20, qPrintable(QString::number(area.rectCount())));
}

QTEST_MAIN(ChangedAreaTest)
#include "changed_area_test.moc"
