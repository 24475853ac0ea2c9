#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "model/pointer_drag.h"
#include "tests/support/turns.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

// On the real window: after every drag step the blue central mark and the red
// band cover the arc from A counter-clockwise to B, the arc whose angle the
// readout shows, and leave the other one white.
class ArcMarkTest : public QObject {
    Q_OBJECT

  private slots:
    void marksCoverTheMeasuredArcAfterEveryStep_data();
    void marksCoverTheMeasuredArcAfterEveryStep();
    void marksCoverTheMeasuredArcThroughARandomWalk();
};

namespace {

struct Step {
    model::DragTarget point;  // P, A or B
    double angle;
};

using test_support::CircularDistance;
using test_support::Reduced;

double MeasuredSpan(const model::FigureState& s) {
    return Reduced(s.angleB - s.angleA);
}

double MeasuredMiddle(const model::FigureState& s) {
    return s.angleA + MeasuredSpan(s) / 2;
}

// The raster pixel at a distance from O in a direction, placed as the
// figure's points are, with 3.14 for pi.
QPoint PixelPlaceFromO(double degrees, double distance) {
    const double r = 3.14 * degrees / 180;
    return {static_cast<int>(std::lround(425 + distance * std::cos(r))),
            static_cast<int>(std::lround(325 - distance * std::sin(r)))};
}

canvas::Rgb PixelFromO(WindowSession& session, double degrees, double distance) {
    const QPoint at = PixelPlaceFromO(degrees, distance);
    return session.pixel(at.x(), at.y());
}

// Distance of a pixel from the line through P and another point, along which
// the painter cuts a white line through whatever lies there.
double FromLineThroughP(const model::FigureState& s, QPoint pixel, double x, double y) {
    const double dx = x - s.pX;
    const double dy = y - s.pY;
    return std::fabs(dy * (pixel.x() - s.pX) - dx * (pixel.y() - s.pY)) / std::hypot(dx, dy);
}

// Empty when the marks agree with the readout, else what is wrong. Read in
// the middle of each arc, 20 px from O and in the band.
QString Disagreement(WindowSession& session) {
    const model::FigureState& s = session.state();
    const double measured = MeasuredMiddle(s);
    const double other = measured + 180;
    const double band = s.radius - 4.5;
    if (PixelFromO(session, measured, 20) != kBluePixel) return "no blue in the measured arc";
    if (PixelFromO(session, other, 20) != kWhitePixel) return "blue in the other arc";
    if (PixelFromO(session, measured, band) != kRedPixel) return "no band along the measured arc";
    if (PixelFromO(session, other, band) != kWhitePixel) return "band along the other arc";
    return {};
}

// Whether the arc is wide enough for the pixels read to lie clearly inside
// it, and P's own mark and chords far enough from them.
bool Readable(const model::FigureState& s) {
    const double span = MeasuredSpan(s);
    if (span < 20 || span > 340) return false;
    const double measured = MeasuredMiddle(s);
    for (double direction : {s.angleA, s.angleB, measured, measured + 180}) {
        if (CircularDistance(s.angleP, direction) < 15) return false;
    }
    for (double direction : {measured, measured + 180}) {
        for (double distance : {20.0, s.radius - 4.5}) {
            const QPoint pixel = PixelPlaceFromO(direction, distance);
            if (FromLineThroughP(s, pixel, s.aX, s.aY) < 3) return false;
            if (FromLineThroughP(s, pixel, s.bX, s.bY) < 3) return false;
        }
    }
    return true;
}

// What a press on the point grabs: where boxes overlap another point may win.
model::DragTarget Grabbed(const model::FigureState& s, model::DragTarget point) {
    model::FigureState copy = s;
    const QPointF at = PointOf(s, point);
    model::PickDragTarget(copy, static_cast<float>(at.x()), static_cast<float>(at.y()));
    return copy.dragTarget;
}

// One pointer move from a press on the point.
void DragStep(WindowSession& session, const Step& step) {
    QVERIFY(Grabbed(session.state(), step.point) == step.point);
    session.drag(PointOf(session.state(), step.point), session.onCircle(step.angle));
}

// P moved off the pixels that Disagreement reads, where a press can grab it.
void KeepPClear(WindowSession& session) {
    const model::FigureState& s = session.state();
    using enum model::DragTarget;
    if (Readable(s) || Grabbed(s, kP) != kP) return;
    const double measured = MeasuredMiddle(s);
    for (double offset : {90.0, 270.0, 45.0, 135.0, 225.0, 315.0}) {
        model::FigureState there = s;
        there.angleP = Reduced(measured + offset);
        if (Readable(there)) {
            DragStep(session, {kP, there.angleP});
            return;
        }
    }
}

}  // namespace

void ArcMarkTest::marksCoverTheMeasuredArcAfterEveryStep_data() {
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<int>("turnsA");  // after the last step
    QTest::addColumn<int>("turnsB");
    using enum model::DragTarget;
    // Steps of A and B stay below 45 degrees where a crossing of 0 is meant.
    QTest::newRow("A clockwise across 0, then B counter-clockwise past A")
        << std::vector<Step>{{kB, 290}, {kB, 260}, {kA, 190}, {kA, 150}, {kA, 110}, {kA, 70},
                             {kA, 30},  {kA, 350}, {kA, 330}, {kA, 300}, {kB, 280}, {kB, 325}}
        << -1 << 0;
    QTest::newRow("B counter-clockwise across 0 above A, then A below B")
        << std::vector<Step>{{kA, 250}, {kA, 280}, {kB, 350}, {kB, 20}, {kB, 50}, {kA, 240},
                             {kA, 200}, {kA, 160}, {kA, 120}, {kA, 80}, {kA, 25}}
        << 0 << 1;
    QTest::newRow("start-up figure, B behind A")
        << std::vector<Step>{{kB, 280}, {kB, 240}, {kB, 200}, {kB, 160}} << 0 << 0;
}

void ArcMarkTest::marksCoverTheMeasuredArcAfterEveryStep() {
    QFETCH(std::vector<Step>, steps);
    QFETCH(int, turnsA);
    QFETCH(int, turnsB);
    WindowSession session;
    SetTicked(session.box("arcBandBox"), true);
    DragStep(session, {model::DragTarget::kP, 180});  // off the marks of every row
    for (std::size_t i = 0; i < steps.size(); ++i) {
        DragStep(session, steps[i]);
        KeepPClear(session);
        if (!Readable(session.state())) continue;
        const QString disagreement = Disagreement(session);
        QVERIFY2(disagreement.isEmpty(),
                 qPrintable(QStringLiteral("step %1: %2").arg(i).arg(disagreement)));
    }
    QVERIFY(Readable(session.state()));  // the last step was checked
    QCOMPARE(session.state().turnsA, turnsA);
    QCOMPARE(session.state().turnsB, turnsB);
}

// Many steps of A and B both ways around, small ones that the counters see as
// crossings of 0 and larger ones that they do not.
void ArcMarkTest::marksCoverTheMeasuredArcThroughARandomWalk() {
    using enum model::DragTarget;
    WindowSession session;
    SetTicked(session.box("arcBandBox"), true);
    std::mt19937 random(12);
    std::uniform_real_distribution<double> small(-30, 30);
    std::uniform_real_distribution<double> large(-120, 120);
    std::bernoulli_distribution movesA(0.5);
    std::bernoulli_distribution jumps(0.1);
    const model::FigureState& s = session.state();
    int checked = 0;
    double turnedA = 0;
    double leastA = 0;
    double mostA = 0;
    for (int i = 0; i < 1500; ++i) {
        // Counter-clockwise, back past the start and as far clockwise, back.
        const int quarter = i / 375;
        const double drift = quarter == 0 || quarter == 3 ? 14 : -14;
        const model::DragTarget pressed = movesA(random) ? kA : kB;
        const model::DragTarget point = Grabbed(s, pressed);
        if (point == kP) continue;
        const double delta = jumps(random) ? large(random) : small(random) + drift;
        DragStep(session, {point, (point == kA ? s.angleA : s.angleB) + delta});
        if (point == kA) turnedA += delta;
        leastA = std::min(leastA, turnedA);
        mostA = std::max(mostA, turnedA);
        KeepPClear(session);
        if (!Readable(s)) continue;
        ++checked;
        const QString disagreement = Disagreement(session);
        QVERIFY2(disagreement.isEmpty(),
                 qPrintable(QStringLiteral("step %1 (A %2, B %3, turnsA %4, turnsB %5): %6")
                                .arg(i)
                                .arg(s.angleA)
                                .arg(s.angleB)
                                .arg(s.turnsA)
                                .arg(s.turnsB)
                                .arg(disagreement)));
    }
    QVERIFY(checked > 700);
    QVERIFY2(mostA > 4 * 360 && leastA < -4 * 360,
             qPrintable(QStringLiteral("%1 %2").arg(mostA).arg(leastA)));
}

QTEST_MAIN(ArcMarkTest)
#include "arc_mark_test.moc"
