/*
 * Sends key clicks to the drawing surface of a real window and reads the result back from the
 * figure's state. Each data row names a key that selects a part of the figure, then an arrow key
 * with its modifiers, and the full figure expected afterwards. A second test follows the focus
 * itself, by Tab and by a mouse press.
 */
#include <QTest>

#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

class KeyboardSession : public WindowSession {
  public:
    // Tests start with the focus already on the surface, so one that checks how it gets there must
    // first move it away.
    KeyboardSession() { surface()->setFocus(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(surface(), key, modifiers);
    }
};

}  // namespace

// The keys on the focused drawing surface reaching the logic's figure steps,
// and the surface taking the focus. What a step does is tests/lesson's
// KeyboardSteps.
class KeyboardFigureTest : public QObject {
    Q_OBJECT

  private slots:
    void keysReachTheLogicAsTheirSteps_data();
    void keysReachTheLogicAsTheirSteps();
    void surfaceTakesFocusByTabAndByClick();
};

void KeyboardFigureTest::keysReachTheLogicAsTheirSteps_data() {
    QTest::addColumn<int>("selectKey");
    QTest::addColumn<int>("stepKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // From the start-up figure: P 110, A 220, B 320, radius 250.
    QTest::addColumn<double>("angleP");
    // Each row gives all four values, so a step that also moved an unselected part fails.
    QTest::addColumn<double>("angleA");
    QTest::addColumn<double>("angleB");
    QTest::addColumn<float>("radius");
    const Qt::KeyboardModifiers none;
    // A plain arrow moves by 1: 110 becomes 111.
    QTest::newRow("P, Right") << int(Qt::Key_P) << int(Qt::Key_Right) << none << 111.0 << 220.0
                              << 320.0 << 250.0F;
    // Shift makes the step 10: 110 becomes 120. Up adds as Right does.
    QTest::newRow("P, Shift+Up") << int(Qt::Key_P) << int(Qt::Key_Up)
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 120.0 << 220.0
                                 << 320.0 << 250.0F;
    QTest::newRow("A, Left") << int(Qt::Key_A) << int(Qt::Key_Left) << none << 110.0 << 219.0
                             << 320.0 << 250.0F;
    QTest::newRow("A, Shift+Down")
        << int(Qt::Key_A) << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 110.0
        << 210.0 << 320.0 << 250.0F;
    // Keypad arrows carry KeypadModifier, which must neither block the step nor enlarge it: 320
    // becomes 321.
    QTest::newRow("B, keypad Right")
        << int(Qt::Key_B) << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << 110.0 << 220.0 << 321.0 << 250.0F;
    // The radius takes the same steps as the angles, 1 plain and 10 with Shift: 250 becomes 249
    // here and 260 in the next row.
    QTest::newRow("R, Down") << int(Qt::Key_R) << int(Qt::Key_Down) << none << 110.0 << 220.0
                             << 320.0 << 249.0F;
    QTest::newRow("R, Shift+Right")
        << int(Qt::Key_R) << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 110.0
        << 220.0 << 320.0 << 260.0F;
}

void KeyboardFigureTest::keysReachTheLogicAsTheirSteps() {
    QFETCH(int, selectKey);
    QFETCH(int, stepKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, angleP);
    QFETCH(double, angleA);
    QFETCH(double, angleB);
    QFETCH(float, radius);
    // A fresh window for each row, so steps do not add up from row to row.
    KeyboardSession session;
    // The selecting key goes first and without modifiers; the arrow then acts on what it chose.
    session.key(static_cast<Qt::Key>(selectKey));
    session.key(static_cast<Qt::Key>(stepKey), modifiers);
    const model::FigureState& state = session.state();
    // A step lands on the whole degree or just above it.
    QVERIFY2(state.angleP >= angleP && state.angleP < angleP + 1e-5,
             qPrintable(QString::number(state.angleP)));
    QVERIFY2(state.angleA >= angleA && state.angleA < angleA + 1e-5,
             qPrintable(QString::number(state.angleA)));
    QVERIFY2(state.angleB >= angleB && state.angleB < angleB + 1e-5,
             qPrintable(QString::number(state.angleB)));
    // QCOMPARE on floats allows a small relative difference.
    QCOMPARE(state.radius, radius);
}

// Tab from the panel's last control reaches the drawing area.
void KeyboardFigureTest::surfaceTakesFocusByTabAndByClick() {
    KeyboardSession session;
    QWidget* last = session.window.panelView().widget(ClickableIds().back());
    // Takes the focus off the surface, where the session put it; otherwise the check below would
    // pass without the Tab.
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), session.surface());
    // The focus leaves the surface again, so only the press can bring it back.
    session.button("resetButton")->setFocus();
    session.press(QPointF(100, 600));
    session.release(QPointF(100, 600));
    QCOMPARE(QApplication::focusWidget(), session.surface());
}

QTEST_MAIN(KeyboardFigureTest)
#include "keyboard_figure_test.moc"
