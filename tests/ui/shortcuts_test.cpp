/*
 * Sends real key sequences to the window and watches what they set off. The first test counts
 * clicks on the intended button, clicks on the others and print prompts; the second compares the
 * shortcut table with the buttons found in the window, which is what lets the other two loop over
 * that table and reach every push button. The third compares screenshots around a reset, an undo
 * and a redo. The key tests first wait for an active window, then set the focus, and attach their
 * counters just before the keys they measure.
 */
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/taught_lesson.h"
#include "tests/ui/window_session.h"
#include "ui/panel/shortcuts.h"

using namespace panel_widgets;

// Every push button has a Ctrl shortcut that runs its click exactly once,
// wherever the focus is in the window, the drawing area included; Ctrl+Z
// undoes and Ctrl+Shift+Z and Ctrl+Y redo there too, clicking nothing.
class ShortcutsTest : public QObject {
    Q_OBJECT

  private slots:
    void shortcutRunsItsButtonOnce_data();
    void shortcutRunsItsButtonOnce();
    void everyButtonHasItsOwnShortcut();
    void keysTakeAResetBackPixelForPixel_data();
    void keysTakeAResetBackPixelForPixel();
};

void ShortcutsTest::shortcutRunsItsButtonOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("focusOnDrawingArea");
    // Adds two rows per button, so a shortcut that works from only one of the two focus places
    // fails under a name that tells which.
    const auto row = [](const char* button, QKeySequence keys) {
        QTest::addRow("%s, focus on a button", button) << button << keys << false;
        QTest::addRow("%s, focus on the drawing area", button) << button << keys << true;
    };
    row("printButton", QKeySequence(Qt::CTRL | Qt::Key_P));
    row("quitButton", QKeySequence(Qt::CTRL | Qt::Key_Q));
    row("lineButton", QKeySequence(Qt::CTRL | Qt::Key_L));
    row("memoButton", QKeySequence(Qt::CTRL | Qt::Key_M));
    row("gridButton", QKeySequence(Qt::CTRL | Qt::Key_G));
    row("leaveTraceButton", QKeySequence(Qt::CTRL | Qt::Key_T));
    // Differs from the row before by Shift alone, so a key press that set off both trace buttons
    // would show in the count of other clicks.
    row("eraseTraceButton", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    row("resetButton", QKeySequence(Qt::CTRL | Qt::Key_N));
}

void ShortcutsTest::shortcutRunsItsButtonOnce() {
    QFETCH(QString, button);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, focusOnDrawingArea);
    WindowSession session;
    // The print prompt is answered with nothing: no page, no dialog.
    int prompts = 0;
    ui::MainWindowTestAccess::SetNamePrompt(session.window,
                                            [&](QWidget*, const QString&, const QString&) {
                                                ++prompts;
                                                return QString();
                                            });
    session.window.activateWindow();
    // A widget holds the keyboard focus only while its window is active, so this wait has to come
    // before the focus is set and the keys are sent.
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    QWidget* focus = focusOnDrawingArea ? session.surface() : session.button("gridButton");
    focus->setFocus();
    QPushButton* target = session.button(button.toStdString());
    QSignalSpy clicks(target, &QPushButton::clicked);
    int others = 0;
    // Counts clicks on the rest of the table. The target is left out by comparing pointers, since
    // the spy already counts it.
    for (const ui::ButtonShortcut& entry : ui::ButtonShortcuts()) {
        QPushButton* other = session.button(entry.button);
        if (other != target) {
            QObject::connect(other, &QPushButton::clicked, [&others] { ++others; });
        }
    }

    QTest::keySequence(focus, keys);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(others, 0);
    // The prompt shows that the print click got as far as its action, and that no other button's
    // row asks for a name.
    QCOMPARE(prompts, target == session.button("printButton") ? 1 : 0);
}

void ShortcutsTest::everyButtonHasItsOwnShortcut() {
    WindowSession session;
    const std::vector<ui::ButtonShortcut>& shortcuts = ui::ButtonShortcuts();
    const QList<QPushButton*> buttons = session.window.findChildren<QPushButton*>();
    // Equal counts, together with an entry found for each button below, mean that no button has
    // two entries and no entry is left over.
    QCOMPARE(shortcuts.size(), static_cast<std::size_t>(buttons.size()));
    for (QPushButton* button : buttons) {
        const auto found = std::find_if(
            shortcuts.begin(), shortcuts.end(),
            [&](const ui::ButtonShortcut& e) { return session.button(e.button) == button; });
        QVERIFY2(found != shortcuts.end(), qPrintable(button->text()));
        // Only the first key combination of the sequence is looked at for Ctrl.
        QVERIFY(found->keys[0].keyboardModifiers() & Qt::ControlModifier);
        // The description has to hold the keys in the platform's native spelling, so a text with
        // the portable form fails wherever the two differ.
        QVERIFY(button->accessibleDescription().contains(
            found->keys.toString(QKeySequence::NativeText)));
        // Entries are told apart by button name, which keeps an entry from being compared with
        // itself.
        for (const auto& other : shortcuts) {
            if (other.button != found->button) QVERIFY(other.keys != found->keys);
        }
    }
}

void ShortcutsTest::keysTakeAResetBackPixelForPixel_data() {
    QTest::addColumn<QKeySequence>("redo");
    QTest::addColumn<bool>("focusOnDrawingArea");
    // Two focus places times two redo sequences give four rows.
    for (const bool onDrawingArea : {false, true}) {
        const char* focus = onDrawingArea ? "focus on the drawing area" : "focus on a button";
        QTest::addRow("Ctrl+Shift+Z, %s", focus)
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << onDrawingArea;
        QTest::addRow("Ctrl+Y, %s", focus) << QKeySequence(Qt::CTRL | Qt::Key_Y) << onDrawingArea;
    }
}

// A pupil presses 初期画面 at the end of a lesson: Ctrl+Z brings every
// stroke, line, trace and the figure back, as the screen showed them; redo
// takes them away again.
void ShortcutsTest::keysTakeAResetBackPixelForPixel() {
    QFETCH(QKeySequence, redo);
    QFETCH(bool, focusOnDrawingArea);
    WindowSession session;
    session.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    TeachALesson(session);
    // The focus stays where the keys are pressed, so that its looks stay too.
    QWidget* focus = focusOnDrawingArea ? session.surface() : session.button("gridButton");
    focus->setFocus();
    const QImage lesson = Screenshot(session);
    // A click from code leaves the focus where it is; a mouse click could move it and change the
    // pictures for a reason other than the reset.
    session.button("resetButton")->click();
    const QImage reset = Screenshot(session);
    // Without a visible change here, the comparisons below would pass even if undo and redo did
    // nothing.
    QVERIFY(reset != lesson);
    int clicks = 0;
    // Connected after the reset's own click, so that the count covers only the undo and redo keys
    // and must stay at zero.
    for (const ui::ButtonShortcut& entry : ui::ButtonShortcuts()) {
        QObject::connect(session.button(entry.button), &QPushButton::clicked,
                         [&clicks] { ++clicks; });
    }

    // A single undo has to bring back the whole lesson, so the reset must count as one step
    // however much it cleared.
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Screenshot(session), lesson);
    QTest::keySequence(focus, redo);
    QCOMPARE(Screenshot(session), reset);
    QCOMPARE(clicks, 0);
}

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
