// Figures a student can drag into that have no proper shape: all three points
// on one spot, A and B a degree apart, the smallest and largest circle with P
// at the bottom edge. The window must paint them without fault and the
// painter must still decide rightly what to fill and what to show.
#include <QTest>
#include <cmath>

#include "model/angle_readouts.h"
#include "model/pointer_drag.h"
#include "tests/ui/figure_invariants.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

// The pointer position `distance` pixels from O in a direction given in
// degrees, converted with the figure's own 3.14 so the dragged point lands
// on that direction.
QPointF Towards(double degrees, double distance = 200) {
    const double r = model::DegreesToRadians(degrees);
    return {425 + distance * std::cos(r), 325 - distance * std::sin(r)};
}

QPointF PointP(const model::FigureState& s) {
    return {s.pX, s.pY};
}
QPointF PointA(const model::FigureState& s) {
    return {s.aX, s.aY};
}
QPointF PointB(const model::FigureState& s) {
    return {s.bX, s.bY};
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Counts the pixels of a colour for which `where(x, y)` holds.
template <typename Where>
int CountWhere(const canvas::RasterLayer& raster, canvas::Rgb colour, Where where) {
    int count = 0;
    for (int y = 0; y < canvas::kRasterHeight; ++y) {
        for (int x = 0; x < canvas::kRasterWidth; ++x)
            count += raster.pixel(x, y) == colour && where(x, y);
    }
    return count;
}

// Whether the central seed lies on the blue radii the painter fills up to:
// the same strokes from O to A and to B on a raster of their own.
bool CentralSeedOnTheRadii(const model::FigureState& s) {
    canvas::RasterLayer radii;
    radii.StrokeLine(425, 325, static_cast<float>(s.aX), static_cast<float>(s.aY), model::kBlue);
    radii.StrokeLine(425, 325, static_cast<float>(s.bX), static_cast<float>(s.bY), model::kBlue);
    const double m = model::DegreesToRadians(model::ArcMidAngle(s));
    const auto x = static_cast<int>(std::nearbyint(425 + 10 * std::cos(m)));
    const auto y = static_cast<int>(std::nearbyint(325 - 10 * std::sin(m)));
    return radii.pixel(x, y) == kBluePixel;
}

}  // namespace

class DegenerateFigureTest : public QObject {
    Q_OBJECT

  private slots:
    void allThreePointsOnOnePointerPosition_data();
    void allThreePointsOnOnePointerPosition();
    void radiiADegreeApartFillTheSliverOrNothing();
    void smallestAndLargestCircleWithPAtTheBottom_data();
    void smallestAndLargestCircleWithPAtTheBottom();
};

void DegenerateFigureTest::allThreePointsOnOnePointerPosition_data() {
    QTest::addColumn<QPointF>("spot");
    QTest::newRow("inside the circle") << QPointF(520, 260);
    QTest::newRow("on O") << QPointF(425, 325);
    QTest::newRow("surface corner") << QPointF(873, 625);
    QTest::newRow("far beyond the window") << QPointF(-1e6, 1e6);
}

// P dragged onto the spot, then A, then B: first P on A, then A on B as well.
// No arc is left, so no inscribed mark and no inscribed readout; the central
// mark fills all round O or nothing, and the band, if asked, is a ring.
void DegenerateFigureTest::allThreePointsOnOnePointerPosition() {
    QFETCH(QPointF, spot);
    WindowSession session;
    ui::MainWindow& window = session.window;
    const model::FigureState& s = window.figure();
    const canvas::RasterLayer& raster = window.raster();
    FigureInvariants invariants;
    SetTicked(session.box("inscribedBox"), true);

    ui::MainWindowTestAccess::Drag(window, PointP(s), spot);
    ui::MainWindowTestAccess::Drag(window, PointA(s), spot);
    QCOMPARE(s.angleP, s.angleA);
    QVERIFY(!session.text("inscribedReadout")->isVisible());
    QVERIFY(session.text("inscribedDegreeSign")->isVisible());
    QCOMPARE(CountWhere(raster, kRedPixel, [](int, int) { return true; }), 0);

    ui::MainWindowTestAccess::Drag(window, PointB(s), spot);
    QCOMPARE(s.angleB, s.angleA);
    QCOMPARE(s.aX, s.bX);
    QCOMPARE(s.pY, s.bY);
    QCOMPARE(session.text("centralReadout")->text(), QStringLiteral("0"));
    QCOMPARE(session.text("inscribedReadout")->text(), QStringLiteral("0"));
    QVERIFY(!session.text("inscribedReadout")->isVisible());
    QCOMPARE(invariants.FirstViolation(window), std::string());
    QCOMPARE(CountWhere(raster, kRedPixel, [](int, int) { return true; }), 0);
    QCOMPARE(
        CountWhere(raster, kBluePixel, [](int x, int y) { return Distance(425, 325, x, y) > 31; }),
        0);

    session.click(session.box("arcBandBox"));
    const double r = s.radius;
    QCOMPARE(CountWhere(raster, kRedPixel,
                        [&](int x, int y) {
                            const double d = Distance(425, 325, x, y);
                            return d < r - 9.5 || d > r + 0.5;
                        }),
             0);
    QCOMPARE(invariants.FirstViolation(window), std::string());
    QCOMPARE(session.surface()->grab().size(), QSize(874, 626));
}

// A and B one degree apart all around the circle, with the band: where the
// central seed falls on a pixel of the radii nothing is filled, neither the
// central mark nor the band; elsewhere the seed turns blue and the fills
// stay inside the circles they are bounded by.
void DegenerateFigureTest::radiiADegreeApartFillTheSliverOrNothing() {
    WindowSession session;
    ui::MainWindow& window = session.window;
    const model::FigureState& s = window.figure();
    const canvas::RasterLayer& raster = window.raster();
    FigureInvariants invariants;
    SetTicked(session.box("arcBandBox"), true);
    int seedsOnTheRadii = 0;
    for (int a = 0; a < 360; ++a) {
        // B out of the way first: a press near both grabs B.
        ui::MainWindowTestAccess::Drag(window, PointB(s), Towards(a + 180));
        ui::MainWindowTestAccess::Drag(window, PointA(s), Towards(a));
        ui::MainWindowTestAccess::Drag(window, PointB(s), Towards(a + 1));
        const QByteArray where =
            "A at " + QByteArray::number(s.angleA) + ", B at " + QByteArray::number(s.angleB);
        QVERIFY2(invariants.FirstViolation(window).empty(), where);

        // The inscribed mark, when P is on the far arc, lies within 31 px of P.
        const auto awayFromP = [&](int x, int y) { return Distance(s.pX, s.pY, x, y) > 32; };
        const double r = s.radius;
        const int strayRed = CountWhere(raster, kRedPixel, [&](int x, int y) {
            const double d = Distance(425, 325, x, y);
            return awayFromP(x, y) && (d < r - 9.5 || d > r + 0.5);
        });
        QVERIFY2(strayRed == 0, where);
        const int blueBeyondTheMark = CountWhere(
            raster, kBluePixel, [](int x, int y) { return Distance(425, 325, x, y) > 31; });
        QVERIFY2(blueBeyondTheMark == 0, where);
        if (CentralSeedOnTheRadii(s)) {
            ++seedsOnTheRadii;
            QVERIFY2(CountWhere(raster, kBluePixel, [](int, int) { return true; }) == 0, where);
            QVERIFY2(CountWhere(raster, kRedPixel, awayFromP) == 0, where);
        } else {
            const double m = model::DegreesToRadians(model::ArcMidAngle(s));
            const auto x = static_cast<int>(std::nearbyint(425 + 10 * std::cos(m)));
            const auto y = static_cast<int>(std::nearbyint(325 - 10 * std::sin(m)));
            QVERIFY2(raster.pixel(x, y) == kBluePixel, where);
        }
    }
    // Both outcomes occur around the circle.
    QVERIFY(seedsOnTheRadii > 0);
    QVERIFY(seedsOnTheRadii < 360);
}

void DegenerateFigureTest::smallestAndLargestCircleWithPAtTheBottom_data() {
    QTest::addColumn<float>("handleX");
    QTest::addColumn<bool>("band");
    QTest::newRow("radius 76") << 501.0F << false;
    QTest::newRow("radius 76, band") << 501.0F << true;
    QTest::newRow("radius 274") << 699.0F << false;
    QTest::newRow("radius 274, band") << 699.0F << true;
}

// P at 270 degrees with A and B above it, so that P lies on the far arc. On
// the largest circle P's letter hangs over the bottom edge and the circle of
// the inscribed mark is cut by it; on the smallest the two marks nearly meet.
void DegenerateFigureTest::smallestAndLargestCircleWithPAtTheBottom() {
    QFETCH(float, handleX);
    QFETCH(bool, band);
    WindowSession session;
    ui::MainWindow& window = session.window;
    const model::FigureState& s = window.figure();
    const canvas::RasterLayer& raster = window.raster();
    SetTicked(session.box("inscribedBox"), true);
    SetTicked(session.box("arcBandBox"), band ? 1 : 0);

    ui::MainWindowTestAccess::Drag(window, QPointF(s.handleX + 3, s.handleY + 3),
                                   QPointF(handleX, 0));
    QCOMPARE(s.radius, handleX - 425);
    ui::MainWindowTestAccess::Drag(window, PointP(s), QPointF(425, 600));
    ui::MainWindowTestAccess::Drag(window, PointA(s), Towards(20, 1000));
    ui::MainWindowTestAccess::Drag(window, PointB(s), Towards(160, 1000));
    QCOMPARE(s.angleP, 270.0);
    QVERIFY(model::PLiesOnFarArc(s));

    FigureInvariants invariants;
    QCOMPARE(invariants.FirstViolation(window), std::string());
    QVERIFY(session.text("inscribedReadout")->isVisible());
    const double k = model::DegreesToRadians(model::InscribedMarkAngle(s));
    QCOMPARE(raster.pixel(static_cast<int>(std::nearbyint(s.pX + 20 * std::cos(k))),
                          static_cast<int>(std::nearbyint(s.pY - 20 * std::sin(k)))),
             kRedPixel);
    const double m = model::DegreesToRadians(model::ArcMidAngle(s));
    QCOMPARE(raster.pixel(static_cast<int>(std::nearbyint(425 + 10 * std::cos(m))),
                          static_cast<int>(std::nearbyint(325 - 10 * std::sin(m)))),
             kBluePixel);
    // Red only where the inscribed mark and the band may lie.
    const double r = s.radius;
    QCOMPARE(CountWhere(raster, kRedPixel,
                        [&](int x, int y) {
                            const double d = Distance(425, 325, x, y);
                            const bool inBand = band && d >= r - 9.5 && d <= r + 0.5;
                            return Distance(s.pX, s.pY, x, y) > 31.5 && !inBand;
                        }),
             0);
    if (handleX > 600) {
        const canvas::LabelItem& letterP = window.items().letterP;
        QVERIFY(letterP.top < 626 && letterP.top + 29 > 626);
    }
    QCOMPARE(session.surface()->grab().size(), QSize(874, 626));
}

QTEST_MAIN(DegenerateFigureTest)
#include "degenerate_figure_test.moc"
