#include <QApplication>
#include <QTest>
#include <algorithm>
#include <vector>

#include "canvas/overlay_placement.h"
#include "tests/ui/window_session.h"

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
    session.click(session.panel().Command5);
    QCOMPARE(session.state().lineSlot, 1);
    QTest::mouseClick(session.surface(), Qt::LeftButton, {}, QPoint(200, 220));
    const canvas::LineItem& line = session.window.items().Line4[0];
    QCOMPARE(QPointF(line.X1, line.Y1), QPointF(200, 220));
    QCOMPARE(QPointF(line.X2, line.Y2), QPointF(200, 220));
    QCOMPARE(session.panel().Check1[0]->Value(), 1);
    QCOMPARE(session.state().lineSlot, 2);
    QCOMPARE(session.state().lineMode, true);
}

void DrawingToolsTest::fifthCommitLeavesLineMode() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    session.click(panel.Command5);
    for (int k = 0; k < 5; ++k)
        session.drag(QPointF(50, 100 + 40 * k), QPointF(300, 120 + 40 * k));
    QCOMPARE(session.state().lineMode, false);
    QCOMPARE(session.state().lineSlot, 0);
    QVERIFY(!ui::FontBold(panel.Command5));
    for (const QRadioButton* option : panel.Option2)
        QVERIFY(!option->isEnabled());
    for (const QRadioButton* option : panel.Option1)
        QVERIFY(!option->isEnabled());
    QCOMPARE(session.window.items().Line4[4].X2, 300.0F);
    session.press(session.p());
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
}

void DrawingToolsTest::untickedSlotTakesTheNextLine() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    session.click(panel.Command5);
    for (int k = 0; k < 5; ++k)
        session.drag(QPointF(50, 100 + 40 * k), QPointF(300, 120 + 40 * k));
    session.click(panel.Check1[2]);
    QCOMPARE(session.window.items().Line4[2].X1, canvas::kStraightLinePark);
    QCOMPARE(session.window.items().Line4[2].X2, canvas::kStraightLinePark);
    session.click(panel.Command5);
    QCOMPARE(session.state().lineSlot, 3);
    session.drag(QPointF(600, 500), QPointF(700, 550));
    QCOMPARE(session.window.items().Line4[2].X2, 700.0F);
    QCOMPARE(panel.Check1[2]->Value(), 1);
    QCOMPARE(session.state().lineMode, false);
}

void DrawingToolsTest::lineKeepsTheColourOfItsPress() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    session.click(panel.Command5);
    session.click(panel.Option2[2]);
    QCOMPARE(session.state().lineColor, model::kBlue);
    session.drag(QPointF(100, 100), QPointF(200, 100));
    session.click(panel.Option2[1]);
    QCOMPARE(session.window.items().Line4[0].BorderColor, kBluePixel);
    session.drag(QPointF(100, 150), QPointF(200, 150));
    QCOMPARE(session.window.items().Line4[1].BorderColor, kGreenPixel);
    // Leaving and entering the mode brings back red lines.
    session.click(panel.Command5);
    session.click(panel.Command5);
    QCOMPARE(session.state().lineColor, model::kRed);
    QCOMPARE(session.window.options().Selected(), panel.Option2[0]);
}

void DrawingToolsTest::fullSlotsLeaveTheLineButtonInert() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    for (ui::CheckBox* slot : panel.Check1)
        session.click(slot);
    session.click(panel.Command3);
    session.click(panel.Command5);
    QCOMPARE(session.state().lineMode, false);
    QCOMPARE(session.state().memoMode, true);
    QVERIFY(ui::FontBold(panel.Command3));
    QVERIFY(!ui::FontBold(panel.Command5));
    QVERIFY(panel.Option1[0]->isEnabled());
}

void DrawingToolsTest::memoModeEndsLineMode() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    session.click(panel.Command5);
    session.click(panel.Command3);
    QCOMPARE(session.state().lineMode, false);
    QCOMPARE(session.state().memoMode, true);
    QVERIFY(!ui::FontBold(panel.Command5));
    for (const QRadioButton* option : panel.Option2)
        QVERIFY(!option->isEnabled());
    for (const QRadioButton* option : panel.Option1)
        QVERIFY(option->isEnabled());
}

void DrawingToolsTest::enteringMemoModeGivesTheThinRedPen() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    session.click(panel.Command3);
    session.click(panel.Option1[6]);
    QCOMPARE(session.state().penColor, model::kBlue);
    QCOMPARE(session.window.raster().drawWidth(), 6);
    session.click(panel.Command3);
    session.click(panel.Command5);
    session.click(panel.Command3);
    QCOMPARE(session.state().penColor, model::kRed);
    QCOMPARE(session.window.raster().drawWidth(), 3);
    QCOMPARE(session.window.options().Selected(), panel.Option1[0]);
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
    const ui::Panel& panel = session.panel();
    session.click(panel.Command3);
    if (penBefore >= 0) session.click(panel.Option1[penBefore]);
    if (leaveForTheRepaint) session.click(panel.Command3);
    if (repaint == "right press") {
        session.press(QPointF(700, 600), Qt::RightButton);
        session.release(QPointF(700, 600), Qt::RightButton);
    } else if (repaint == "band box") {
        session.click(panel.Check5);
    } else if (repaint == "drag P") {
        session.drag(session.p(), session.onCircle(100));
    }
    QCOMPARE(session.window.raster().drawWidth(), repaint.isEmpty() ? 3 : 1);
    if (leaveForTheRepaint) session.click(panel.Command3);
    if (penAfter >= 0) session.click(panel.Option1[penAfter]);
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
    session.click(session.panel().Command3);
    session.click(session.panel().Option1[7]);
    QCOMPARE(raster.drawWidth(), 20);
    const canvas::ShapeItem& cursor = session.window.items().Shape1;
    QVERIFY(cursor.Visible);
    QCOMPARE(std::min(cursor.Width, cursor.Height), 15.0F);
    session.drag(QPointF(700, 320), QPointF(700, 480));
    QCOMPARE(cursor.Left + cursor.Width / 2, 700.0F);
    QCOMPARE(RunWidth(session, 700, 400, kWhitePixel), 21);  // 10 px either side
}

void DrawingToolsTest::memoClickWithoutMovePaintsNothing() {
    WindowSession session;
    session.click(session.panel().Command3);
    const int red = session.countPixels(model::kRed);
    QTest::mouseClick(session.surface(), Qt::LeftButton, {}, QPoint(800, 400));
    QCOMPARE(session.countPixels(model::kRed), red);
    QCOMPARE(session.state().penDown, false);
}

void DrawingToolsTest::straightLinesStayThroughARadiusStep() {
    WindowSession session;
    const ui::Panel& panel = session.panel();
    session.click(panel.Command5);
    session.drag(QPointF(100, 100), QPointF(200, 150));
    session.drag(QPointF(300, 500), QPointF(350, 600));
    session.click(panel.Command5);
    panel.Check1[3]->SetValue(1);  // ticked by hand: counts, with no line to show
    const std::vector<canvas::LineItem> drawn = session.window.items().Line4;
    session.drag(QPointF(678, 78), QPointF(640, 78));
    QCOMPARE(session.state().radius, 215.0F);

    const std::vector<canvas::LineItem>& lines = session.window.items().Line4;
    for (int k : {0, 1, 3}) {
        QCOMPARE(panel.Check1[k]->Value(), 1);
        QCOMPARE(lines[k].X1, drawn[k].X1);
        QCOMPARE(lines[k].Y1, drawn[k].Y1);
        QCOMPARE(lines[k].X2, drawn[k].X2);
        QCOMPARE(lines[k].Y2, drawn[k].Y2);
        QCOMPARE(lines[k].BorderColor, drawn[k].BorderColor);
    }
    QCOMPARE(lines[0].X2, 200.0F);
    QCOMPARE(lines[3].X1, canvas::kStraightLinePark);
    QCOMPARE(lines[2].X1, canvas::kStraightLinePark);
    // The panel and the drawing area go on agreeing: the next line goes into
    // the free slot 3, and unticking slot 1 takes its line away.
    session.click(panel.Command5);
    QCOMPARE(session.state().lineSlot, 3);
    session.click(panel.Check1[0]);
    QCOMPARE(lines[0].X1, canvas::kStraightLinePark);
}

void DrawingToolsTest::keyboardToolSwitchDuringAPressLeavesNothingOnThePointer_data() {
    QTest::addColumn<QString>("tool");  // the button clicked first, which keeps the focus
    QTest::addColumn<bool>("toolOn");   // whether the press finds the tool on
    QTest::addColumn<bool>("spaceDuringPress");
    QTest::newRow("memo: off during the press, on after it") << "Command3" << true << true;
    QTest::newRow("memo: off and on during the press") << "Command3" << true << false;
    QTest::newRow("line: off during the press, on after it") << "Command5" << true << true;
    QTest::newRow("line: off and on during the press") << "Command5" << true << false;
    QTest::newRow("drag of P: memo on during the press, off after it")
        << "Command3" << false << true;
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
    const ui::Panel& panel = session.panel();
    QPushButton* button = tool == "Command3" ? panel.Command3 : panel.Command5;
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
    QCOMPARE(ui::FontBold(button), toolOn);

    for (const QPointF at : {QPointF(720, 470), QPointF(800, 520), QPointF(840, 560)})
        session.move(at);
    QCOMPARE(state.penDown, false);
    QCOMPARE(state.lineDragging, false);
    QCOMPARE(state.dragTarget, model::DragTarget::kNone);
    QCOMPARE(state.angleP, angleP);
    QVERIFY2(std::equal(before.begin(), before.end(), pixels), "ink followed the pointer");
    for (int k = 0; k < 5; ++k) {
        const canvas::LineItem& line = session.window.items().Line4[k];
        QVERIFY2(panel.Check1[k]->Value() == 1 || line.X1 >= canvas::kRasterWidth,
                 "a line in a free slot is on the canvas");
        QVERIFY2(line.X2 != 840, "a line followed the pointer");
    }
}

QTEST_MAIN(DrawingToolsTest)
#include "drawing_tools_test.moc"
