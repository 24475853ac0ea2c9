/*
 * Sends mouse presses, moves and releases to a window session, then checks the drag target, the
 * angle of P, the eraser cursor and the memo's pixels. Each test function builds its own
 * WindowSession, so no drag or stroke carries over between tests or data rows. The two button
 * tests run once per row of the function that has their name plus _data.
 */
#include <QTest>

#include "tests/ui/window_session.h"

using namespace panel_widgets;

// Qt's mouse events reaching the logic's pointer handlers: every button as
// itself, moves with no button held, and a drag that leaves the surface.
// What the handlers do with them is tests/lesson's.
class PointerInputTest : public QObject {
    Q_OBJECT

  private slots:
    void pressOfEachButtonReachesTheLogicAsItself_data();
    void pressOfEachButtonReachesTheLogicAsItself();
    void releaseOfAnyButtonEndsTheDrag_data();
    void releaseOfAnyButtonEndsTheDrag();
    void movesWithNoButtonHeldCarryTheCursor();
    void dragContinuesOutsideTheSurface();
};

void PointerInputTest::pressOfEachButtonReachesTheLogicAsItself_data() {
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<bool>("grabsP");
    QTest::addColumn<bool>("wipesTheMemo");
    QTest::newRow("left") << Qt::LeftButton << true << false;
    QTest::newRow("right") << Qt::RightButton << false << true;
    QTest::newRow("middle") << Qt::MiddleButton << false << false;
}

void PointerInputTest::pressOfEachButtonReachesTheLogicAsItself() {
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(bool, grabsP);
    QFETCH(bool, wipesTheMemo);
    WindowSession session;
    // The stroke crosses (100, 600), so that pixel is green until something wipes the memo.
    session.stroke(10, 600, 300, 600, model::kGreen);
    // Rounded to whole pixels so that the exact comparisons with lastPointer() below hold.
    const QPoint at = session.p().toPoint();
    session.press(at, pressed);
    QCOMPARE(session.state().dragTarget == model::DragTarget::kP, grabsP);
    QCOMPARE(session.pixel(100, 600), wipesTheMemo ? kWhitePixel : kGreenPixel);
    QCOMPARE(session.lastPointer().x, static_cast<float>(at.x()));
    QCOMPARE(session.lastPointer().y, static_cast<float>(at.y()));
    session.release(at, pressed);
}

void PointerInputTest::releaseOfAnyButtonEndsTheDrag_data() {
    QTest::addColumn<Qt::MouseButton>("released");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void PointerInputTest::releaseOfAnyButtonEndsTheDrag() {
    QFETCH(Qt::MouseButton, released);
    WindowSession session;
    session.press(session.p());
    // The left button already went down on P; another button needs its own press, and its release
    // must end the drag although left was never released.
    if (released != Qt::LeftButton) session.press(session.onCircle(100), released);
    session.release(session.onCircle(100), released);
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
    const double angleP = session.state().angleP;
    // The drag was last at 100 on the circle, so one still alive would change the angle on the way
    // to 60.
    session.move(session.onCircle(60));
    QCOMPARE(session.state().angleP, angleP);
}

void PointerInputTest::movesWithNoButtonHeldCarryTheCursor() {
    WindowSession session;
    session.move(QPointF(100, 600));
    // The item stores its top left corner, so half its size is added to get the centre.
    const canvas::ShapeItem& cursor = session.window.items().eraserCursor;
    QCOMPARE(cursor.left + cursor.width / 2, 100.0F);
    QCOMPARE(cursor.top + cursor.height / 2, 600.0F);
}

void PointerInputTest::dragContinuesOutsideTheSurface() {
    WindowSession session;
    session.press(session.p());
    session.move(QPointF(-300, -200));  // up and left of the surface, beyond the window
    // Up and left is the second quadrant, with angles counted anticlockwise from the right.
    QVERIFY(session.state().angleP > 90 && session.state().angleP < 180);
    session.move(QPointF(1200, 325));  // right of the surface
    // QCOMPARE's tolerance is relative, so against 0.0 the angle must be exact.
    QCOMPARE(session.state().angleP, 0.0);
    session.release(QPointF(1200, 325));
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
}

// Creates the application object that widgets need before any test opens a window.
QTEST_MAIN(PointerInputTest)
#include "pointer_input_test.moc"
