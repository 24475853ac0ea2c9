#include <QTest>
#include <cmath>
#include <vector>

#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

struct PointerDrag {
    model::DragTarget target;  // P, A or B
    double angle;
};

using DragPath = std::vector<PointerDrag>;

// Drags one point to each angle in turn with the mouse, a press, one move and
// a release per entry, as a teacher does.
void DragAlong(WindowSession& session, const DragPath& path) {
    for (const PointerDrag& drag : path) {
        session.press(PointOf(session.state(), drag.target));
        QCOMPARE(session.state().dragTarget, drag.target);
        const QPointF to = session.onCircle(drag.angle);
        session.move(to);
        session.release(to);
    }
}

Qt::Key SelectionKey(model::DragTarget target) {
    if (target == model::DragTarget::kA) return Qt::Key_A;
    if (target == model::DragTarget::kB) return Qt::Key_B;
    return Qt::Key_P;
}

class KeyboardSession : public WindowSession {
  public:
    KeyboardSession() { surface()->setFocus(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(surface(), key, modifiers);
    }
    std::vector<canvas::Rgb> raster() { return canvas_test::Pixels(window.raster()); }
};

}  // namespace

Q_DECLARE_METATYPE(DragPath)
Q_DECLARE_METATYPE(model::DragTarget)

// Moving P, A, B and the radius handle from the keyboard.
class KeyboardFigureTest : public QObject {
    Q_OBJECT

  private slots:
    void keyStepMovesAsAPointerDragDoes_data();
    void keyStepMovesAsAPointerDragDoes();
    void handleStepsStayWithinTheRadiusLimits_data();
    void handleStepsStayWithinTheRadiusLimits();
    void keyStepRepaintsAsADragStepDoes();
    void keysMoveNothingOutsideFigureState_data();
    void keysMoveNothingOutsideFigureState();
    void keysWaitForAPointerDragAndASelection();
    void surfaceTakesFocusByTabAndByClick();
};

void KeyboardFigureTest::keyStepMovesAsAPointerDragDoes_data() {
    QTest::addColumn<DragPath>("before");
    QTest::addColumn<model::DragTarget>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("central");
    using enum model::DragTarget;
    const DragPath none;
    const DragPath aNearZero{{kA, 100}, {kA, 30}, {kA, 5}};
    const DragPath aBelowZero{{kA, 100}, {kA, 30}, {kA, 5}, {kA, 355}};
    const DragPath bNearZero{{kB, 340}, {kB, 355}};
    const DragPath bAboveZero{{kB, 340}, {kB, 355}, {kB, 5}};
    const DragPath pNearZero{{kP, 60}, {kP, 20}, {kP, 5}};
    QTest::newRow("P +1") << none << kP << int(Qt::Key_Right) << false << 1 << "100";
    QTest::newRow("P -1") << none << kP << int(Qt::Key_Left) << false << -1 << "100";
    QTest::newRow("P +10 up") << none << kP << int(Qt::Key_Up) << true << 10 << "100";
    QTest::newRow("P -10 down") << none << kP << int(Qt::Key_Down) << true << -10 << "100";
    QTest::newRow("P -10 across 0") << pNearZero << kP << int(Qt::Key_Left) << true << -10 << "100";
    QTest::newRow("A -1") << none << kA << int(Qt::Key_Left) << false << -1 << "101";
    QTest::newRow("A +10") << none << kA << int(Qt::Key_Right) << true << 10 << "90";
    QTest::newRow("A -10 clockwise across 0")
        << aNearZero << kA << int(Qt::Key_Left) << true << -10 << "325";
    QTest::newRow("A +10 back across 0")
        << aBelowZero << kA << int(Qt::Key_Right) << true << 10 << "316";
    QTest::newRow("B +1") << none << kB << int(Qt::Key_Right) << false << 1 << "101";
    QTest::newRow("B +10 counter-clockwise across 0")
        << bNearZero << kB << int(Qt::Key_Right) << true << 10 << "144";
    QTest::newRow("B -10 back across 0")
        << bAboveZero << kB << int(Qt::Key_Left) << true << -10 << "135";
}

// A key step turns the point by its step from wherever the pointer left it,
// and leaves the revolution counters and the readout where a pointer drag of
// the same point to that angle leaves them.
void KeyboardFigureTest::keyStepMovesAsAPointerDragDoes() {
    QFETCH(DragPath, before);
    QFETCH(model::DragTarget, target);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, step);
    QFETCH(QString, central);

    KeyboardSession keys;
    DragAlong(keys, before);
    SetTicked(keys.box("centralBox"), true);
    const double expected = std::fmod(AngleOf(keys.state(), target) + step + 360, 360.0);
    keys.key(SelectionKey(target));
    keys.key(static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);

    // The same path by pointer in a window of its own, opened after the
    // keyboard's one is done with the pointer.
    WindowSession pointer;
    DragPath path = before;
    path.push_back({target, expected});
    DragAlong(pointer, path);

    const double angle = AngleOf(keys.state(), target);
    QVERIFY2(angle >= expected && angle < expected + 1e-5, qPrintable(QString::number(angle)));
    QCOMPARE(keys.state().turnsA, pointer.state().turnsA);
    QCOMPARE(keys.state().turnsB, pointer.state().turnsB);
    QCOMPARE(keys.state().dragTarget, model::DragTarget::kNone);
    QCOMPARE(keys.text("centralReadout")->text(), central);
    // The point sits where its angle puts it, and its chords follow it.
    const QPointF at = keys.onCircle(expected);
    const QPointF point = PointOf(keys.state(), target);
    QVERIFY(qAbs(point.x() - at.x()) < 1e-3 && qAbs(point.y() - at.y()) < 1e-3);
    if (target == model::DragTarget::kP)
        QCOMPARE(keys.window.items().chordPA.x1, static_cast<float>(point.x()));
}

void KeyboardFigureTest::handleStepsStayWithinTheRadiusLimits_data() {
    QTest::addColumn<float>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<float>("radius");
    QTest::newRow("+1") << 250.0F << int(Qt::Key_Right) << false << 251.0F;
    QTest::newRow("-1 down") << 250.0F << int(Qt::Key_Down) << false << 249.0F;
    QTest::newRow("-10") << 250.0F << int(Qt::Key_Left) << true << 240.0F;
    QTest::newRow("+1 at the largest") << 274.0F << int(Qt::Key_Right) << false << 274.0F;
    QTest::newRow("+10 stops at the largest") << 270.0F << int(Qt::Key_Up) << true << 274.0F;
    QTest::newRow("-1 at the smallest") << 76.0F << int(Qt::Key_Left) << false << 76.0F;
    QTest::newRow("-10 stops at the smallest") << 80.0F << int(Qt::Key_Down) << true << 76.0F;
}

void KeyboardFigureTest::handleStepsStayWithinTheRadiusLimits() {
    QFETCH(float, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(float, radius);
    KeyboardSession session;
    session.drag(QPointF(678, 78), QPointF(425 + start, 60));
    QCOMPARE(session.state().radius, start);

    session.key(Qt::Key_R);
    session.key(static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(session.state().radius, radius);
    QCOMPARE(session.state().handleX, 425 + radius);
    QCOMPARE(session.state().handleY, 325 - radius);
    QCOMPARE(session.window.items().circle.width, 2 * radius);
    QCOMPARE(session.state().angleP, 110.0);
}

// A step clears the raster unless nonClear is ticked, and a radius step
// carries the traces onto the new circle, as the drag steps do.
void KeyboardFigureTest::keyStepRepaintsAsADragStepDoes() {
    KeyboardSession session;
    session.stroke(10, 600, 300, 600, model::kGreen);
    SetTicked(session.box("keepMarksBox"), true);
    session.key(Qt::Key_P);
    session.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(session.pixel(100, 600), kGreenPixel);
    SetTicked(session.box("keepMarksBox"), false);
    session.key(Qt::Key_Right);
    QCOMPARE(session.pixel(100, 600), kWhitePixel);
    QCOMPARE(session.pixel(425, 335), kBluePixel);

    session.click(session.button("leaveTraceButton"));
    session.surface()->setFocus();
    QCOMPARE(session.window.items().traces[0].chordPA.x1, static_cast<float>(session.state().pX));
    session.key(Qt::Key_R);
    session.key(Qt::Key_Left);
    const model::FigureState& state = session.state();
    QCOMPARE(state.radius, 249.0F);
    QCOMPARE(session.window.items().traces[0].chordPA.x1,
             static_cast<float>(model::PlacePoint(state, state.angleP).x));
    QCOMPARE(session.tools().traceCount, 1);
}

void KeyboardFigureTest::keysMoveNothingOutsideFigureState_data() {
    QTest::addColumn<bool>("memo");
    QTest::newRow("memo mode") << true;
    QTest::newRow("straight-line mode") << false;
}

void KeyboardFigureTest::keysMoveNothingOutsideFigureState() {
    QFETCH(bool, memo);
    KeyboardSession session;
    session.key(Qt::Key_P);
    session.click(memo ? session.button("memoButton") : session.button("lineButton"));
    session.surface()->setFocus();
    const model::FigureState before = session.state();
    const float lastX = session.tools().lastX;
    const std::vector<canvas::Rgb> raster = session.raster();
    const canvas::LineItem line = session.window.items().straightLines[0];
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Right, Qt::Key_R, Qt::Key_Up, Qt::Key_Left}) {
        session.key(key, Qt::ShiftModifier);
        session.key(key);
    }
    QCOMPARE(session.state().angleP, before.angleP);
    QCOMPARE(session.state().angleA, before.angleA);
    QCOMPARE(session.state().radius, before.radius);
    QCOMPARE(session.tools().penDown, false);
    QCOMPARE(session.tools().lineDragging, false);
    QCOMPARE(session.tools().lastX, lastX);
    QVERIFY(session.raster() == raster);
    QCOMPARE(session.window.items().straightLines[0].x2, line.x2);
    // Back in figure state the selection made before is still the one moved.
    session.click(memo ? session.button("memoButton") : session.button("lineButton"));
    session.surface()->setFocus();
    session.key(Qt::Key_Right);
    QVERIFY(session.state().angleP >= 111 && session.state().angleP < 111.001);
}

void KeyboardFigureTest::keysWaitForAPointerDragAndASelection() {
    KeyboardSession session;
    session.key(Qt::Key_Right);
    QCOMPARE(session.state().angleP, 110.0);
    QCOMPARE(session.state().angleA, 220.0);
    // Selecting shows a ring above the surface; the raster stays as it was.
    const std::vector<canvas::Rgb> raster = session.raster();
    session.key(Qt::Key_A);
    QVERIFY(session.raster() == raster);

    session.press(session.p());
    session.key(Qt::Key_Right);
    QCOMPARE(session.state().angleA, 220.0);
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
    session.move(session.onCircle(100));
    QVERIFY(qAbs(session.state().angleP - 100) < 0.5);
}

void KeyboardFigureTest::surfaceTakesFocusByTabAndByClick() {
    KeyboardSession session;
    session.button("quitButton")->setFocus();
    QTest::keyClick(session.button("quitButton"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), session.surface());
    session.button("resetButton")->setFocus();
    session.press(QPointF(100, 600));
    session.release(QPointF(100, 600));
    QCOMPARE(QApplication::focusWidget(), session.surface());
}

QTEST_MAIN(KeyboardFigureTest)
#include "keyboard_figure_test.moc"
