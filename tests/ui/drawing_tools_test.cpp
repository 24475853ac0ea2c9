#include <QApplication>
#include <QTest>
#include <algorithm>
#include <vector>

#include "canvas/overlay_placement.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

// The memo pen and the straight-line tool, driven by clicks on the real
// controls and mouse events on the surface.
class DrawingToolsTest : public QObject {
    Q_OBJECT

  private slots:
    void clickWithoutMoveCommitsAZeroLengthLine();
    void fifthCommitLeavesLineMode();
    void untickedSlotTakesTheNextLine();
    void lineKeepsTheColourOfItsPress();
    void fullSlotsLeaveTheLineButtonInert();
    void memoModeEndsLineMode();
    void enteringMemoModeGivesTheThinRedPen();
    void memoStrokeWidthIsTheSelectedPens_data();
    void memoStrokeWidthIsTheSelectedPens();
    void straightLinesStayThroughARadiusStep();
    void thickEraserWipes20PixelsWithA15PixelCursor();
    void memoClickWithoutMovePaintsNothing();
    void keyboardToolSwitchDuringAPressLeavesNothingOnThePointer_data();
    void keyboardToolSwitchDuringAPressLeavesNothingOnThePointer();
};

namespace {

// Width of the run of the given colour through (x, y), across the x axis.
int RunWidth(WindowSession& session, int x, int y, canvas::Rgb colour) {
    int left = x;
    int right = x;
    while (left > 0 && session.pixel(left - 1, y) == colour)
        --left;
    while (right < canvas::kRasterWidth - 1 && session.pixel(right + 1, y) == colour)
        ++right;
    return session.pixel(x, y) == colour ? right - left + 1 : 0;
}

}  // namespace

void DrawingToolsTest::clickWithoutMoveCommitsAZeroLengthLine() {
    WindowSession session;
    session.click(session.button("lineButton"));
    QCOMPARE(session.tools().lineSlot, 1);
    QTest::mouseClick(session.surface(), Qt::LeftButton, {}, QPoint(200, 220));
    const canvas::LineItem& line = session.window.items().straightLines[0];
    QCOMPARE(QPointF(line.x1, line.y1), QPointF(200, 220));
    QCOMPARE(QPointF(line.x2, line.y2), QPointF(200, 220));
    QCOMPARE(session.box(LineSlot(0))->isChecked(), true);
    QCOMPARE(session.tools().lineSlot, 2);
    QVERIFY(session.tools().tool == lesson::Tool::kLine);
}

void DrawingToolsTest::fifthCommitLeavesLineMode() {
    WindowSession session;
    session.click(session.button("lineButton"));
    for (int k = 0; k < 5; ++k)
        session.drag(QPointF(50, 100 + 40 * k), QPointF(300, 120 + 40 * k));
    QVERIFY(session.tools().tool != lesson::Tool::kLine);
    QCOMPARE(session.tools().lineSlot, 0);
    QVERIFY(!session.button("lineButton")->font().bold());
    for (const char* colour : kLineColours)
        QVERIFY(!session.option(colour)->isEnabled());
    for (const char* pen : kPens)
        QVERIFY(!session.option(pen)->isEnabled());
    QCOMPARE(session.window.items().straightLines[4].x2, 300.0F);
    session.press(session.p());
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
}

void DrawingToolsTest::untickedSlotTakesTheNextLine() {
    WindowSession session;
    session.click(session.button("lineButton"));
    for (int k = 0; k < 5; ++k)
        session.drag(QPointF(50, 100 + 40 * k), QPointF(300, 120 + 40 * k));
    session.click(session.box(LineSlot(2)));
    QCOMPARE(session.window.items().straightLines[2].x1, canvas::kStraightLinePark);
    QCOMPARE(session.window.items().straightLines[2].x2, canvas::kStraightLinePark);
    session.click(session.button("lineButton"));
    QCOMPARE(session.tools().lineSlot, 3);
    session.drag(QPointF(600, 500), QPointF(700, 550));
    QCOMPARE(session.window.items().straightLines[2].x2, 700.0F);
    QCOMPARE(session.box(LineSlot(2))->isChecked(), true);
    QVERIFY(session.tools().tool != lesson::Tool::kLine);
}

void DrawingToolsTest::lineKeepsTheColourOfItsPress() {
    WindowSession session;
    session.click(session.button("lineButton"));
    session.click(session.option(kLineColours[2]));
    QCOMPARE(session.tools().lineColor, model::kBlue);
    session.drag(QPointF(100, 100), QPointF(200, 100));
    session.click(session.option(kLineColours[1]));
    QCOMPARE(session.window.items().straightLines[0].borderColor, kBluePixel);
    session.drag(QPointF(100, 150), QPointF(200, 150));
    QCOMPARE(session.window.items().straightLines[1].borderColor, kGreenPixel);
    // Leaving and entering the mode brings back red lines.
    session.click(session.button("lineButton"));
    session.click(session.button("lineButton"));
    QCOMPARE(session.tools().lineColor, model::kRed);
    QCOMPARE(SelectedOption(session.window), session.option(kLineColours[0]));
}

void DrawingToolsTest::fullSlotsLeaveTheLineButtonInert() {
    WindowSession session;
    for (int k = 0; k < canvas::kLineSlots; ++k)
        session.click(session.box(LineSlot(k)));
    session.click(session.button("memoButton"));
    session.click(session.button("lineButton"));
    QVERIFY(session.tools().tool != lesson::Tool::kLine);
    QVERIFY(session.tools().tool == lesson::Tool::kMemo);
    QVERIFY(session.button("memoButton")->font().bold());
    QVERIFY(!session.button("lineButton")->font().bold());
    QVERIFY(session.option(kPens[0])->isEnabled());
}

void DrawingToolsTest::memoModeEndsLineMode() {
    WindowSession session;
    session.click(session.button("lineButton"));
    session.click(session.button("memoButton"));
    QVERIFY(session.tools().tool != lesson::Tool::kLine);
    QVERIFY(session.tools().tool == lesson::Tool::kMemo);
    QVERIFY(!session.button("lineButton")->font().bold());
    for (const char* colour : kLineColours)
        QVERIFY(!session.option(colour)->isEnabled());
    for (const char* pen : kPens)
        QVERIFY(session.option(pen)->isEnabled());
}

void DrawingToolsTest::enteringMemoModeGivesTheThinRedPen() {
    WindowSession session;
    session.click(session.button("memoButton"));
    session.click(session.option(kPens[6]));
    QCOMPARE(session.tools().penColor, model::kBlue);
    QCOMPARE(session.window.raster().drawWidth(), 6);
    session.click(session.button("memoButton"));
    session.click(session.button("lineButton"));
    session.click(session.button("memoButton"));
    QCOMPARE(session.tools().penColor, model::kRed);
    QCOMPARE(session.window.raster().drawWidth(), 3);
    QCOMPARE(SelectedOption(session.window), session.option(kPens[0]));
}

void DrawingToolsTest::memoStrokeWidthIsTheSelectedPens_data() {
    QTest::addColumn<int>("penBefore");  // -1: the pen that entering memo mode gives
    QTest::addColumn<QString>("repaint");
    QTest::addColumn<bool>("leaveForTheRepaint");  // and enter memo mode again
    QTest::addColumn<int>("penAfter");             // -1: none clicked after the repaint
    // Pixels across a vertical stroke on a whole-pixel column: a wide stroke
    // covers those within half its width of the centre line, both sides.
    QTest::addColumn<int>("pixelsAcross");
    QTest::newRow("thin pen") << -1 << "" << false << -1 << 3;
    QTest::newRow("thin pen after a right press") << -1 << "right press" << false << -1 << 3;
    QTest::newRow("thick pen after a right press") << 4 << "right press" << false << -1 << 7;
    QTest::newRow("thick pen after the band box") << 4 << "band box" << false << -1 << 7;
    QTest::newRow("right press, then thick red") << -1 << "right press" << false << 4 << 7;
    // Memo mode left with the thin red pen and entered again: no pen click
    // runs, the option is still the selected one.
    QTest::newRow("thin pen again after a right press") << -1 << "right press" << true << -1 << 3;
    QTest::newRow("thin pen again after the band box") << -1 << "band box" << true << -1 << 3;
    QTest::newRow("thin pen again after a drag of P") << -1 << "drag P" << true << -1 << 3;
}

void DrawingToolsTest::memoStrokeWidthIsTheSelectedPens() {
    QFETCH(int, penBefore);
    QFETCH(QString, repaint);
    QFETCH(bool, leaveForTheRepaint);
    QFETCH(int, penAfter);
    QFETCH(int, pixelsAcross);
    WindowSession session;
    session.click(session.button("memoButton"));
    if (penBefore >= 0) session.click(session.option(kPens[penBefore]));
    if (leaveForTheRepaint) session.click(session.button("memoButton"));
    if (repaint == "right press") {
        session.press(QPointF(700, 600), Qt::RightButton);
        session.release(QPointF(700, 600), Qt::RightButton);
    } else if (repaint == "band box") {
        session.click(session.box("arcBandBox"));
    } else if (repaint == "drag P") {
        session.drag(session.p(), session.onCircle(100));
    }
    QCOMPARE(session.window.raster().drawWidth(), repaint.isEmpty() ? 3 : 1);
    if (leaveForTheRepaint) session.click(session.button("memoButton"));
    if (penAfter >= 0) session.click(session.option(kPens[penAfter]));
    // A vertical stroke well away from the figure's marks.
    session.drag(QPointF(800, 300), QPointF(800, 500));
    QCOMPARE(RunWidth(session, 800, 400, kRedPixel), pixelsAcross);
}

void DrawingToolsTest::thickEraserWipes20PixelsWithA15PixelCursor() {
    WindowSession session;
    ui::MainWindowTestAccess::ChangeLogic(session.window, [](lesson::LessonWindow& logic) {
        logic.raster().SetDrawWidth(80);
        logic.raster().StrokeLine(700, 300, 700, 500, model::kGreen);  // something to erase
    });
    const canvas::RasterLayer& raster = session.window.raster();
    session.click(session.button("memoButton"));
    session.click(session.option(kPens[7]));
    QCOMPARE(raster.drawWidth(), 20);
    const canvas::ShapeItem& cursor = session.window.items().eraserCursor;
    QVERIFY(cursor.visible);
    QCOMPARE(std::min(cursor.width, cursor.height), 15.0F);
    session.drag(QPointF(700, 320), QPointF(700, 480));
    QCOMPARE(cursor.left + cursor.width / 2, 700.0F);
    QCOMPARE(RunWidth(session, 700, 400, kWhitePixel), 21);  // 10 px either side
}

void DrawingToolsTest::memoClickWithoutMovePaintsNothing() {
    WindowSession session;
    session.click(session.button("memoButton"));
    const int red = session.countPixels(model::kRed);
    QTest::mouseClick(session.surface(), Qt::LeftButton, {}, QPoint(800, 400));
    QCOMPARE(session.countPixels(model::kRed), red);
    QCOMPARE(session.tools().penDown, false);
}

void DrawingToolsTest::straightLinesStayThroughARadiusStep() {
    WindowSession session;
    session.click(session.button("lineButton"));
    session.drag(QPointF(100, 100), QPointF(200, 150));
    session.drag(QPointF(300, 500), QPointF(350, 600));
    session.click(session.button("lineButton"));
    SetTicked(session.box(LineSlot(3)), true);  // ticked by hand: counts, with no line to show
    const std::array<canvas::LineItem, canvas::kLineSlots> drawn =
        session.window.items().straightLines;
    session.drag(QPointF(678, 78), QPointF(640, 78));
    QCOMPARE(session.state().radius, 215.0F);

    const auto& lines = session.window.items().straightLines;
    for (int k : {0, 1, 3}) {
        QCOMPARE(session.box(LineSlot(k))->isChecked(), true);
        QCOMPARE(lines[k].x1, drawn[k].x1);
        QCOMPARE(lines[k].y1, drawn[k].y1);
        QCOMPARE(lines[k].x2, drawn[k].x2);
        QCOMPARE(lines[k].y2, drawn[k].y2);
        QCOMPARE(lines[k].borderColor, drawn[k].borderColor);
    }
    QCOMPARE(lines[0].x2, 200.0F);
    QCOMPARE(lines[3].x1, canvas::kStraightLinePark);
    QCOMPARE(lines[2].x1, canvas::kStraightLinePark);
    // The panel and the drawing area go on agreeing: the next line goes into
    // the free slot 3, and unticking slot 1 takes its line away.
    session.click(session.button("lineButton"));
    QCOMPARE(session.tools().lineSlot, 3);
    session.click(session.box(LineSlot(0)));
    QCOMPARE(lines[0].x1, canvas::kStraightLinePark);
}

void DrawingToolsTest::keyboardToolSwitchDuringAPressLeavesNothingOnThePointer_data() {
    QTest::addColumn<QString>("tool");  // the button clicked first, which keeps the focus
    QTest::addColumn<bool>("toolOn");   // whether the press finds the tool on
    QTest::addColumn<bool>("spaceDuringPress");
    QTest::newRow("memo: off during the press, on after it") << "memo" << true << true;
    QTest::newRow("memo: off and on during the press") << "memo" << true << false;
    QTest::newRow("line: off during the press, on after it") << "line" << true << true;
    QTest::newRow("line: off and on during the press") << "line" << true << false;
    QTest::newRow("drag of P: memo on during the press, off after it") << "memo" << false << true;
}

// The sequence a student's keyboard makes: the tool button has the focus, the
// left button goes down on the surface, Space switches the tool, the button
// comes up, Space switches it back; then the pointer moves with no button.
void DrawingToolsTest::keyboardToolSwitchDuringAPressLeavesNothingOnThePointer() {
    QFETCH(QString, tool);
    QFETCH(bool, toolOn);
    QFETCH(bool, spaceDuringPress);
    WindowSession session;
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    QPushButton* button =
        tool == "memo" ? session.button("memoButton") : session.button("lineButton");
    session.click(button);
    if (!toolOn) session.click(button);
    QCOMPARE(QApplication::focusWidget(), button);
    const auto space = [&] { QTest::keyClick(session.window.windowHandle(), Qt::Key_Space); };
    const model::FigureState& state = session.state();
    const double angleP = state.angleP;
    const canvas::Rgb* pixels = session.window.raster().pixels();
    const std::vector<canvas::Rgb> before = canvas_test::Pixels(pixels);

    const QPointF start = toolOn ? QPointF(700, 450) : session.p();
    session.press(start);
    space();
    if (!spaceDuringPress) space();
    session.release(start);
    if (spaceDuringPress) space();
    QCOMPARE(button->font().bold(), toolOn);

    for (const QPointF at : {QPointF(720, 470), QPointF(800, 520), QPointF(840, 560)})
        session.move(at);
    QCOMPARE(session.tools().penDown, false);
    QCOMPARE(session.tools().lineDragging, false);
    QCOMPARE(state.dragTarget, model::DragTarget::kNone);
    QCOMPARE(state.angleP, angleP);
    QVERIFY2(std::equal(before.begin(), before.end(), pixels), "ink followed the pointer");
    for (int k = 0; k < 5; ++k) {
        const canvas::LineItem& line = session.window.items().straightLines[k];
        QVERIFY2(session.box(LineSlot(k))->isChecked() || line.x1 >= canvas::kRasterWidth,
                 "a line in a free slot is on the canvas");
        QVERIFY2(line.x2 != 840, "a line followed the pointer");
    }
}

QTEST_MAIN(DrawingToolsTest)
#include "drawing_tools_test.moc"
