/*
 * Drives a whole window through WindowSession, clicking its boxes and buttons and dragging P or
 * the radius handle, then checks the outcome in label visibility, raster pixels and overlay item
 * coordinates. Each test builds its own session and so starts from the same figure, with P at 110,
 * A at 220 and B at 320 degrees. Fills and strokes are read back as pixels, while traces, grid and
 * auxiliary line are overlay items whose fields are compared directly.
 */
#include <QTest>
#include <cmath>

#include "canvas/overlay_placement.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

// The display switches of the right-hand panel and the traces.
class DisplayOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void inscribedReadoutFollowsPAcrossTheArcs();
    void tickingTheReadoutShowsItUntilTheNextPaint();
    void nonClearKeepsTheMarksOfEarlierPositions();
    void tracesFollowARadiusStepAndStillCount();
    void traceCountStopsAtFiveAndNumbersAreReused();
    void traceStaysWhenPMoves();
    void gridAndItsCaptionAgreeAfterReset();
    void arcBandClearsMemosAndPaintsTheBand();
    void auxiliaryLineShowsAtTheCurrentP();
};

namespace {}  // namespace

void DisplayOptionsTest::inscribedReadoutFollowsPAcrossTheArcs() {
    WindowSession session;
    session.click(session.box("inscribedBox"));
    QVERIFY(Shown(session.text("inscribedReadout")));
    QVERIFY(Shown(session.text("inscribedDegreeSign")));
    session.drag(session.p(), session.onCircle(270));  // onto the measured arc between A and B
    QVERIFY(!Shown(session.text("inscribedReadout")));
    QVERIFY(
        Shown(session.text("inscribedDegreeSign")));  // the degree sign is left to the check box
    // At 110 degrees P is outside the arc from 220 to 320 again, so the readout returns with half
    // of that arc: (320 - 220) / 2 = 50.
    session.drag(session.p(), session.onCircle(110));
    QVERIFY(Shown(session.text("inscribedReadout")));
    QVERIFY(Shown(session.text("inscribedDegreeSign")));
    QCOMPARE(session.text("inscribedReadout")->text(), QStringLiteral("50"));
    // Unticking the central readout leaves the inscribed one alone.
    session.click(session.box("centralBox"));
    // The first click ticked the box and this one unticks it, so the central readout ends hidden.
    session.click(session.box("centralBox"));
    QVERIFY(!Shown(session.text("centralReadout")));
    QVERIFY(Shown(session.text("inscribedReadout")));
}

// Ticking the box shows the readout at once without asking where P lies; the paint is what applies
// that rule. P at 270 is between A and B, so the readout appears with 50 and goes at the next
// paint.
void DisplayOptionsTest::tickingTheReadoutShowsItUntilTheNextPaint() {
    WindowSession session;
    session.drag(session.p(), session.onCircle(270));
    session.click(session.box("inscribedBox"));
    QVERIFY(Shown(session.text("inscribedReadout")));
    QVERIFY(Shown(session.text("inscribedDegreeSign")));
    QCOMPARE(session.text("inscribedReadout")->text(), QStringLiteral("50"));
    // The press is here only to bring on a paint; the figure stays as it is.
    session.press(QPointF(700, 600), Qt::RightButton);
    QVERIFY(!Shown(session.text("inscribedReadout")));
    QVERIFY(Shown(session.text("inscribedDegreeSign")));
}

void DisplayOptionsTest::nonClearKeepsTheMarksOfEarlierPositions() {
    WindowSession session;
    session.click(session.box("keepMarksBox"));
    session.drag(session.p(), session.onCircle(60));
    QCOMPARE(session.pixel(343, 110), kRedPixel);  // the start-up mark stays
    session.click(session.box("keepMarksBox"));
    // With the box unticked again, the paint for this move clears the earlier marks as well, the
    // start-up one included.
    session.drag(session.p(), session.onCircle(50));
    QCOMPARE(session.pixel(343, 110), kWhitePixel);
}

// Traces are left at two positions of P, then the radius changes. Each must be laid out anew from
// its remembered angles, and the count must carry on, so that the next trace takes the third slot.
void DisplayOptionsTest::tracesFollowARadiusStepAndStillCount() {
    WindowSession session;
    const canvas::OverlayItems& items = session.window.items();
    session.click(session.button("leaveTraceButton"));
    session.drag(session.p(), session.onCircle(30));
    // Read back from the state rather than taken as 30, so the exact comparisons below hold
    // whatever angle the drag really gave.
    const double secondP = session.state().angleP;
    session.click(session.button("leaveTraceButton"));
    // The handle's x sets the radius: 600 - 425 = 175.
    session.drag(QPointF(678, 78), QPointF(600, 78));
    const model::FigureState& state = session.state();
    QCOMPARE(state.radius, 175.0F);
    QCOMPARE(session.tools().traceCount, 2);

    // Each trace lies on the new circle at the angles it was left at.
    const double angles[2][3] = {{110, 220, 320}, {secondP, 220, 320}};
    for (int k = 0; k < 2; ++k) {
        // `state` already has the new radius, so PlacePoint gives the expected ends on the smaller
        // circle.
        const model::Point p = model::PlacePoint(state, angles[k][0]);
        const model::Point a = model::PlacePoint(state, angles[k][1]);
        const model::Point b = model::PlacePoint(state, angles[k][2]);
        const canvas::LineItem& toA = items.traces[k].chordPA;
        const canvas::LineItem& toB = items.traces[k].chordPB;
        QCOMPARE(toA.x1, static_cast<float>(p.x));
        QCOMPARE(toA.y1, static_cast<float>(p.y));
        QCOMPARE(toA.x2, static_cast<float>(a.x));
        QCOMPARE(toA.y2, static_cast<float>(a.y));
        QCOMPARE(toB.x1, static_cast<float>(p.x));
        QCOMPARE(toB.x2, static_cast<float>(b.x));
        QCOMPARE(toB.y2, static_cast<float>(b.y));
        // Uses 3.14 as the figure does; a more exact pi would shift the results and break the
        // exact comparisons. The letter's anchor lies 17 beyond the circle, moved 12 left and 15
        // up: for 110 degrees, left is about 425 - 65.5 - 12 = 347.5.
        const double r = 3.14 * angles[k][0] / 180;
        QCOMPARE(items.traces[k].letter.left,
                 static_cast<float>(425 + (175.0 + 17) * std::cos(r) - 12));
        QCOMPARE(items.traces[k].letter.top,
                 static_cast<float>(325 - (175.0 + 17) * std::sin(r) - 15));
        QCOMPARE(items.traces[k].digit.left, items.traces[k].letter.left + 16);
        QCOMPARE(items.traces[k].digit.top, items.traces[k].letter.top + 16);
    }
    // Slots without a trace must stay parked; a radius step that laid them out too would bring
    // stray lines onto the surface.
    for (int k = 2; k < canvas::kTraceSlots; ++k) {
        QCOMPARE(items.traces[k].chordPA.x1, canvas::kTracePark);
        QCOMPARE(items.traces[k].chordPB.x1, canvas::kTracePark);
    }
    // A letter not yet used waits at a different place from an erased one, which goes to
    // kTracePark as checked at the end.
    QCOMPARE(items.traces[2].letter.left, canvas::kResetTraceLabelPark);

    session.click(session.button("leaveTraceButton"));
    QCOMPARE(session.tools().traceCount, 3);
    const canvas::LabelItem& thirdDigit = items.traces[2].digit;
    const canvas::LabelItem& thirdLetter = items.traces[2].letter;
    QCOMPARE(thirdDigit.caption, std::string("3"));
    QCOMPARE(thirdDigit.left, thirdLetter.left + 16);
    QCOMPARE(thirdDigit.top, thirdLetter.top + 16);
    QCOMPARE(items.traces[2].chordPB.x2, static_cast<float>(state.bX));
    // One more click than there are traces, to show that the count stops at 0.
    for (int i = 0; i < 4; ++i)
        session.click(session.button("eraseTraceButton"));
    QCOMPARE(session.tools().traceCount, 0);
    QCOMPARE(items.traces[0].letter.left, canvas::kTracePark);
    QCOMPARE(items.traces[0].chordPB.x1, canvas::kTracePark);
}

// The sixth click adds nothing. Erasing takes the last trace, in slot 4, and parks its items; the
// next click fills that slot again and brings the count back to 5.
void DisplayOptionsTest::traceCountStopsAtFiveAndNumbersAreReused() {
    WindowSession session;
    for (int i = 0; i < 6; ++i)
        session.click(session.button("leaveTraceButton"));
    QCOMPARE(session.tools().traceCount, 5);
    session.click(session.button("eraseTraceButton"));
    QCOMPARE(session.window.items().traces[4].chordPB.x1, canvas::kTracePark);
    QCOMPARE(session.window.items().traces[4].digit.left, canvas::kTracePark);
    session.click(session.button("leaveTraceButton"));
    QCOMPARE(session.tools().traceCount, 5);
    QCOMPARE(session.window.items().traces[4].chordPB.x1, static_cast<float>(session.state().pX));
}

void DisplayOptionsTest::traceStaysWhenPMoves() {
    WindowSession session;
    session.click(session.button("leaveTraceButton"));
    const canvas::OverlayItems& items = session.window.items();
    // A copy, because `items` refers to the live overlay and would otherwise be compared with
    // itself after the drag.
    const canvas::LineItem trace = items.traces[0].chordPA;
    const float letterLeft = items.traces[0].letter.left;
    session.drag(session.p(), session.onCircle(30));
    QCOMPARE(items.traces[0].chordPA.x1, trace.x1);
    QCOMPARE(items.traces[0].chordPA.y1, trace.y1);
    QCOMPARE(items.traces[0].letter.left, letterLeft);
}

// Bold type on the button stands for a visible grid. Reset must leave both as they were, shown or
// hidden, and the click after each reset must take effect at once, which fails if the button's
// idea of the grid has drifted from the lines.
void DisplayOptionsTest::gridAndItsCaptionAgreeAfterReset() {
    WindowSession session;
    const canvas::OverlayItems& items = session.window.items();
    session.click(session.button("gridButton"));
    QVERIFY(items.gridRows[25].visible && items.gridColumns[34].visible);
    QVERIFY(session.button("gridButton")->font().bold());
    session.click(session.button("resetButton"));
    QVERIFY(items.gridRows[0].visible);
    QVERIFY(session.button("gridButton")->font().bold());
    session.click(session.button("gridButton"));  // the next click hides it at once
    QVERIFY(!items.gridRows[0].visible && !items.gridColumns[34].visible);
    QVERIFY(!session.button("gridButton")->font().bold());
    session.click(session.button("resetButton"));
    QVERIFY(!items.gridRows[0].visible);
    QVERIFY(!session.button("gridButton")->font().bold());
    session.click(session.button("gridButton"));
    QVERIFY(items.gridRows[0].visible);
    QVERIFY(session.button("gridButton")->font().bold());
}

void DisplayOptionsTest::arcBandClearsMemosAndPaintsTheBand() {
    WindowSession session;
    session.stroke(10, 600, 100, 600, model::kGreen);
    session.click(session.box("arcBandBox"));
    // This pixel is in the middle of the green stroke, so white means that ticking the box wiped
    // the memo.
    QCOMPARE(session.pixel(50, 600), kWhitePixel);
    QCOMPARE(session.pixel(424, 570), kRedPixel);  // band just inside the bottom of the circle
    session.click(session.box("arcBandBox"));
    QCOMPARE(session.pixel(424, 570), kWhitePixel);
    // Ten pixels below O, towards 270 degrees, the middle of the arc from 220 to 320: the central
    // mark must still be filled once the band is gone.
    QCOMPARE(session.pixel(425, 335), kBluePixel);
}

void DisplayOptionsTest::auxiliaryLineShowsAtTheCurrentP() {
    WindowSession session;
    // P moves before the box is ticked, so a line still laid out for the start-up position would
    // fail the checks.
    session.drag(session.p(), session.onCircle(30));
    session.click(session.box("auxiliaryLineBox"));
    const canvas::OverlayItems& items = session.window.items();
    QVERIFY(items.diameterPC.visible && items.letterC.visible);
    // C lies opposite P, so with P near 30 degrees it is near 210.
    const model::Point c = model::PlacePoint(session.state(), session.state().angleP + 180);
    QCOMPARE(items.diameterPC.x1, static_cast<float>(session.state().pX));
    QCOMPARE(items.diameterPC.x2, static_cast<float>(c.x));
    QCOMPARE(items.diameterPC.y2, static_cast<float>(c.y));
    session.click(session.box("auxiliaryLineBox"));
    QVERIFY(!items.diameterPC.visible && !items.letterC.visible);
}

QTEST_MAIN(DisplayOptionsTest)
#include "display_options_test.moc"
