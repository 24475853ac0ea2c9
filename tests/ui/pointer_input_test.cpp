#include <QTest>

#include "tests/ui/window_session.h"

using namespace panel_widgets;

// Dragging the figure with the mouse on the drawing surface.
class PointerInputTest : public QObject {
    Q_OBJECT

  private slots:
    void dragOfPFollowsEveryMove();
    void dragContinuesOutsideTheSurface();
    void releaseOfAnyButtonEndsTheDrag_data();
    void releaseOfAnyButtonEndsTheDrag();
    void moveWithoutTargetOnlyCarriesTheCursor();
    void radiusStepRedrawsAndARefusedStepChangesNothing();
    void rightPressRepaintsTheMarksWithoutEndingTheDrag();
    void middlePressOnlyRecordsThePosition();
};

void PointerInputTest::dragOfPFollowsEveryMove() {
    WindowSession session;
    SetTicked(session.box("centralBox"), true);
    session.press(session.p());
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
    for (double angle : {100.0, 80.0, 60.0, 40.0}) {
        const QPointF to = session.onCircle(angle);
        session.move(to);
        QVERIFY(qAbs(session.state().angleP - angle) < 0.5);
        // The chords and the letter follow P, the readout stays the central angle.
        QCOMPARE(session.window.items().chordPA.x1, static_cast<float>(session.state().pX));
        QCOMPARE(session.window.items().chordPB.y1, static_cast<float>(session.state().pY));
        QCOMPARE(session.text("centralReadout")->text(), QStringLiteral("100"));
    }
    // The inscribed mark moved with P: no red left at the start-up seed.
    QCOMPARE(session.pixel(343, 110), kWhitePixel);
    session.release(session.onCircle(40));
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
}

void PointerInputTest::dragContinuesOutsideTheSurface() {
    WindowSession session;
    session.press(session.p());
    session.move(QPointF(-300, -200));  // up and left of the surface, beyond the window
    QVERIFY(session.state().angleP > 90 && session.state().angleP < 180);
    session.move(QPointF(1200, 325));  // right of the surface
    QCOMPARE(session.state().angleP, 0.0);
    session.release(QPointF(1200, 325));
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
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
    if (released != Qt::LeftButton) session.press(session.onCircle(100), released);
    session.release(session.onCircle(100), released);
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
    const double angleP = session.state().angleP;
    session.move(session.onCircle(60));
    QCOMPARE(session.state().angleP, angleP);
}

void PointerInputTest::moveWithoutTargetOnlyCarriesTheCursor() {
    WindowSession session;
    const model::FigureState before = session.state();
    session.move(QPointF(100, 600));
    const canvas::ShapeItem& cursor = session.window.items().eraserCursor;
    QCOMPARE(cursor.left, 100 - cursor.width / 2);
    QCOMPARE(cursor.top, 600 - cursor.height / 2);
    QCOMPARE(session.state().angleP, before.angleP);
    QCOMPARE(session.tools().lastX, 100.0F);
    QCOMPARE(session.tools().lastY, 600.0F);
}

void PointerInputTest::radiusStepRedrawsAndARefusedStepChangesNothing() {
    WindowSession session;
    session.press(QPointF(678, 78));
    QCOMPARE(session.state().dragTarget, model::DragTarget::kHandle);
    session.move(QPointF(600, 60));
    QCOMPARE(session.state().radius, 175.0F);
    QCOMPARE(session.window.items().circle.width, 350.0F);
    QCOMPARE(session.window.items().radiusHandle.top, 150.0F);
    QCOMPARE(static_cast<float>(session.state().pX),
             static_cast<float>(model::PlacePoint(session.state(), 110).x));

    const model::FigureState before = session.state();
    const float line0 = session.window.items().radiusOA.x2;
    session.move(QPointF(480, 60));  // inside 75 px of O: refused
    QCOMPARE(session.state().radius, before.radius);
    QCOMPARE(session.window.items().radiusOA.x2, line0);
}

void PointerInputTest::rightPressRepaintsTheMarksWithoutEndingTheDrag() {
    WindowSession session;
    session.stroke(10, 600, 300, 600, model::kGreen);
    session.press(session.p());
    session.press(session.p(), Qt::RightButton);
    QCOMPARE(session.pixel(100, 600), kWhitePixel);
    QCOMPARE(session.pixel(425, 335), kBluePixel);
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
}

void PointerInputTest::middlePressOnlyRecordsThePosition() {
    WindowSession session;
    session.press(QPointF(500, 400), Qt::MiddleButton);
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
    QCOMPARE(session.tools().lastX, 500.0F);
    QCOMPARE(session.tools().lastY, 400.0F);
}

QTEST_MAIN(PointerInputTest)
#include "pointer_input_test.moc"
