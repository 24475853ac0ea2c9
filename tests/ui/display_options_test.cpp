#include <QTest>
#include <cmath>

#include "canvas/overlay_placement.h"
#include "tests/ui/window_session.h"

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
    const ui::Panel& panel = session.panel();
    session.click(panel.Check2[1]);
    QVERIFY(Shown(panel.Label5[1]));
    QVERIFY(Shown(panel.Label6[1]));
    session.drag(session.p(), session.onCircle(270));  // onto the measured arc between A and B
    QVERIFY(!Shown(panel.Label5[1]));
    QVERIFY(Shown(panel.Label6[1]));  // the degree sign is left to the check box
    session.drag(session.p(), session.onCircle(110));
    QVERIFY(Shown(panel.Label5[1]));
    QVERIFY(Shown(panel.Label6[1]));
    QCOMPARE(panel.Label5[1]->text(), QStringLiteral("50"));
    // Unticking the central readout leaves the inscribed one alone.
    session.click(panel.Check2[0]);
    session.click(panel.Check2[0]);
    QVERIFY(!Shown(panel.Label5[0]));
    QVERIFY(Shown(panel.Label5[1]));
}

void DisplayOptionsTest::tickingTheReadoutShowsItUntilTheNextPaint() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    session.drag(session.p(), session.onCircle(270));
    session.click(panel.Check2[1]);
    QVERIFY(Shown(panel.Label5[1]));
    QVERIFY(Shown(panel.Label6[1]));
    QCOMPARE(panel.Label5[1]->text(), QStringLiteral("50"));
    session.press(QPointF(700, 600), Qt::RightButton);
    QVERIFY(!Shown(panel.Label5[1]));
    QVERIFY(Shown(panel.Label6[1]));
}

void DisplayOptionsTest::nonClearKeepsTheMarksOfEarlierPositions() {
    WindowSession session;
    session.click(session.panel().Check3);
    session.drag(session.p(), session.onCircle(60));
    QCOMPARE(session.pixel(343, 110), kRedPixel);  // the start-up mark stays
    session.click(session.panel().Check3);
    session.drag(session.p(), session.onCircle(50));
    QCOMPARE(session.pixel(343, 110), kWhitePixel);
}

void DisplayOptionsTest::tracesFollowARadiusStepAndStillCount() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    const canvas::OverlayItems& items = session.window.items();
    session.click(panel.Command7[0]);
    session.drag(session.p(), session.onCircle(30));
    const double secondP = session.state().angleP;
    session.click(panel.Command7[0]);
    session.drag(QPointF(678, 78), QPointF(600, 78));
    const model::FigureState& state = session.state();
    QCOMPARE(state.radius, 175.0F);
    QCOMPARE(state.traceCount, 2);

    // Each trace lies on the new circle at the angles it was left at.
    const double angles[2][3] = {{110, 220, 320}, {secondP, 220, 320}};
    for (int k = 0; k < 2; ++k) {
        const model::Point p = model::PlacePoint(state, angles[k][0]);
        const model::Point a = model::PlacePoint(state, angles[k][1]);
        const model::Point b = model::PlacePoint(state, angles[k][2]);
        const canvas::LineItem& toA = items.Line5[canvas::TraceChordPA(k)];
        const canvas::LineItem& toB = items.Line5[canvas::TraceChordPB(k)];
        QCOMPARE(toA.X1, static_cast<float>(p.x));
        QCOMPARE(toA.Y1, static_cast<float>(p.y));
        QCOMPARE(toA.X2, static_cast<float>(a.x));
        QCOMPARE(toA.Y2, static_cast<float>(a.y));
        QCOMPARE(toB.X1, static_cast<float>(p.x));
        QCOMPARE(toB.X2, static_cast<float>(b.x));
        QCOMPARE(toB.Y2, static_cast<float>(b.y));
        const double r = 3.14 * angles[k][0] / 180;
        QCOMPARE(items.Label3[canvas::TraceLetter(k)].Left,
                 static_cast<float>(425 + (175.0 + 17) * std::cos(r) - 12));
        QCOMPARE(items.Label3[canvas::TraceLetter(k)].Top,
                 static_cast<float>(325 - (175.0 + 17) * std::sin(r) - 15));
        QCOMPARE(items.Label3[canvas::TraceDigit(k)].Left,
                 items.Label3[canvas::TraceLetter(k)].Left + 16);
        QCOMPARE(items.Label3[canvas::TraceDigit(k)].Top,
                 items.Label3[canvas::TraceLetter(k)].Top + 16);
    }
    for (int k = 2; k < canvas::kTraceSlots; ++k) {
        QCOMPARE(items.Line5[canvas::TraceChordPA(k)].X1, canvas::kTracePark);
        QCOMPARE(items.Line5[canvas::TraceChordPB(k)].X1, canvas::kTracePark);
    }
    QCOMPARE(items.Label3[canvas::TraceLetter(2)].Left, canvas::kRedrawnTraceLabelPark);

    session.click(panel.Command7[0]);
    QCOMPARE(state.traceCount, 3);
    const canvas::LabelItem& thirdDigit = items.Label3[canvas::TraceDigit(2)];
    const canvas::LabelItem& thirdLetter = items.Label3[canvas::TraceLetter(2)];
    QCOMPARE(thirdDigit.Caption, std::string("3"));
    QCOMPARE(thirdDigit.Left, thirdLetter.Left + 16);
    QCOMPARE(thirdDigit.Top, thirdLetter.Top + 16);
    QCOMPARE(items.Line5[canvas::TraceChordPB(2)].X2, static_cast<float>(state.bX));
    for (int i = 0; i < 4; ++i)
        session.click(panel.Command7[1]);
    QCOMPARE(state.traceCount, 0);
    QCOMPARE(items.Label3[canvas::TraceLetter(0)].Left, canvas::kTracePark);
    QCOMPARE(items.Line5[canvas::TraceChordPB(0)].X1, canvas::kTracePark);
}

void DisplayOptionsTest::traceCountStopsAtFiveAndNumbersAreReused() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    for (int i = 0; i < 6; ++i)
        session.click(panel.Command7[0]);
    QCOMPARE(session.state().traceCount, 5);
    session.click(panel.Command7[1]);
    QCOMPARE(session.window.items().Line5[canvas::TraceChordPB(4)].X1, canvas::kTracePark);
    QCOMPARE(session.window.items().Label3[canvas::TraceDigit(4)].Left, canvas::kTracePark);
    session.click(panel.Command7[0]);
    QCOMPARE(session.state().traceCount, 5);
    QCOMPARE(session.window.items().Line5[canvas::TraceChordPB(4)].X1,
             static_cast<float>(session.state().pX));
}

void DisplayOptionsTest::traceStaysWhenPMoves() {
    WindowSession session;
    session.click(session.panel().Command7[0]);
    const canvas::OverlayItems& items = session.window.items();
    const canvas::LineItem trace = items.Line5[canvas::TraceChordPA(0)];
    const float letterLeft = items.Label3[canvas::TraceLetter(0)].Left;
    session.drag(session.p(), session.onCircle(30));
    QCOMPARE(items.Line5[canvas::TraceChordPA(0)].X1, trace.X1);
    QCOMPARE(items.Line5[canvas::TraceChordPA(0)].Y1, trace.Y1);
    QCOMPARE(items.Label3[canvas::TraceLetter(0)].Left, letterLeft);
}

void DisplayOptionsTest::gridAndItsCaptionAgreeAfterReset() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    const canvas::OverlayItems& items = session.window.items();
    session.click(panel.Command4);
    QVERIFY(items.Line2[25].Visible && items.Line3[34].Visible);
    QVERIFY(ui::FontBold(panel.Command4));
    session.click(panel.Command1);
    QVERIFY(items.Line2[0].Visible);
    QVERIFY(ui::FontBold(panel.Command4));
    session.click(panel.Command4);  // the next click hides it at once
    QVERIFY(!items.Line2[0].Visible && !items.Line3[34].Visible);
    QVERIFY(!ui::FontBold(panel.Command4));
    session.click(panel.Command1);
    QVERIFY(!items.Line2[0].Visible);
    QVERIFY(!ui::FontBold(panel.Command4));
    session.click(panel.Command4);
    QVERIFY(items.Line2[0].Visible);
    QVERIFY(ui::FontBold(panel.Command4));
}

void DisplayOptionsTest::arcBandClearsMemosAndPaintsTheBand() {
    WindowSession session;
    session.stroke(10, 600, 100, 600, model::kGreen);
    session.click(session.panel().Check5);
    QCOMPARE(session.pixel(50, 600), kWhitePixel);
    QCOMPARE(session.pixel(424, 570), kRedPixel);  // band just inside the bottom of the circle
    session.click(session.panel().Check5);
    QCOMPARE(session.pixel(424, 570), kWhitePixel);
    QCOMPARE(session.pixel(425, 335), kBluePixel);
}

void DisplayOptionsTest::auxiliaryLineShowsAtTheCurrentP() {
    WindowSession session;
    session.drag(session.p(), session.onCircle(30));
    session.click(session.panel().Check4);
    const canvas::OverlayItems& items = session.window.items();
    QVERIFY(items.Line1[canvas::kDiameterPC].Visible && items.Label2[canvas::kLetterC].Visible);
    const model::Point c = model::PlacePoint(session.state(), session.state().angleP + 180);
    QCOMPARE(items.Line1[canvas::kDiameterPC].X1, static_cast<float>(session.state().pX));
    QCOMPARE(items.Line1[canvas::kDiameterPC].X2, static_cast<float>(c.x));
    QCOMPARE(items.Line1[canvas::kDiameterPC].Y2, static_cast<float>(c.y));
    session.click(session.panel().Check4);
    QVERIFY(!items.Line1[canvas::kDiameterPC].Visible && !items.Label2[canvas::kLetterC].Visible);
}

QTEST_MAIN(DisplayOptionsTest)
#include "display_options_test.moc"
