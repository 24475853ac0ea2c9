#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <vector>

#include "canvas/overlay_items.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

// A tool button worked from the keyboard while the mouse button is held on
// the surface: Space reaches the focused button and the release reaches the
// surface. What the logic makes of any order of clicks and releases is
// tests/lesson's ReleaseWithAToolSwitch.
class DrawingToolsTest : public QObject {
    Q_OBJECT

  private slots:
    void keyboardToolSwitchDuringAPressLeavesNothingOnThePointer_data();
    void keyboardToolSwitchDuringAPressLeavesNothingOnThePointer();
    void dialogDuringAPressEndsIt_data();
    void dialogDuringAPressEndsIt();
};

void DrawingToolsTest::keyboardToolSwitchDuringAPressLeavesNothingOnThePointer_data() {
    QTest::addColumn<QString>("tool");  // the button clicked first, which keeps the focus
    QTest::addColumn<bool>("spaceDuringPress");
    QTest::newRow("memo: off during the press, on after it") << "memo" << true;
    QTest::newRow("line: off and on during the press") << "line" << false;
}

// The sequence a student's keyboard makes: the tool button has the focus, the
// left button goes down on the surface, Space switches the tool, the button
// comes up, Space switches it back; then the pointer moves with no button.
void DrawingToolsTest::keyboardToolSwitchDuringAPressLeavesNothingOnThePointer() {
    QFETCH(QString, tool);
    QFETCH(bool, spaceDuringPress);
    WindowSession session;
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    QPushButton* button =
        tool == "memo" ? session.button("memoButton") : session.button("lineButton");
    session.click(button);
    QCOMPARE(QApplication::focusWidget(), button);
    const auto space = [&] { QTest::keyClick(session.window.windowHandle(), Qt::Key_Space); };
    const canvas::Rgb* pixels = session.window.raster().pixels();
    const std::vector<canvas::Rgb> before = canvas_test::Pixels(pixels);

    const QPointF start(700, 450);
    session.press(start);
    space();
    if (!spaceDuringPress) space();
    session.release(start);
    if (spaceDuringPress) space();
    QVERIFY(button->font().bold());

    for (const QPointF at : {QPointF(720, 470), QPointF(800, 520), QPointF(840, 560)})
        session.move(at);
    QCOMPARE(session.tools().memoPen.penDown(), false);
    QCOMPARE(session.tools().line.dragging(), false);
    QVERIFY2(std::equal(before.begin(), before.end(), pixels), "ink followed the pointer");
    for (int k = 0; k < canvas::kLineSlots; ++k) {
        const canvas::LineItem& line = session.window.items().straightLines[k];
        QVERIFY2(session.box(LineSlot(k))->isChecked() || line.x1 >= canvas::kRasterWidth,
                 "a line in a free slot is on the canvas");
        QVERIFY2(line.x2 != 840, "a line followed the pointer");
    }
}

void DrawingToolsTest::dialogDuringAPressEndsIt_data() {
    QTest::addColumn<QString>("tool");
    QTest::newRow("memo stroke") << "memo";
    QTest::newRow("straight line") << "line";
}

// A print's message or file dialog may open while the left button is held on
// the surface, and it takes the release. The stroke or line ends there: once
// the dialog is gone, the pointer moves with no button and nothing follows.
void DrawingToolsTest::dialogDuringAPressEndsIt() {
    QFETCH(QString, tool);
    WindowSession session;
    session.click(tool == "memo" ? session.button("memoButton") : session.button("lineButton"));
    session.press(QPointF(700, 450));
    session.move(QPointF(720, 470));
    {
        QDialog dialog(&session.window);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    const std::vector<canvas::Rgb> before = canvas_test::Pixels(session.window.raster().pixels());
    QMouseEvent move(QEvent::MouseMove, QPointF(840, 560),
                     session.surface()->mapToGlobal(QPointF(840, 560)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(session.surface(), &move);

    QCOMPARE(session.tools().memoPen.penDown(), false);
    QCOMPARE(session.tools().line.dragging(), false);
    QVERIFY2(canvas_test::Pixels(session.window.raster().pixels()) == before,
             "ink followed the pointer");
    QVERIFY2(session.window.items().straightLines[0].x2 != 840, "a line followed the pointer");
}

QTEST_MAIN(DrawingToolsTest)
#include "drawing_tools_test.moc"
