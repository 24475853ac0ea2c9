#include <QSignalSpy>
#include <QTest>

#include "tests/ui/window_session.h"
#include "ui/shortcuts.h"

namespace {

using ButtonOf = QPushButton* (*)(const ui::Panel&);

}  // namespace

Q_DECLARE_METATYPE(ButtonOf)

// Every push button has a Ctrl shortcut that runs its click exactly once,
// wherever the focus is in the window, the drawing area included.
class ShortcutsTest : public QObject {
    Q_OBJECT

  private slots:
    void shortcutRunsItsButtonOnce_data();
    void shortcutRunsItsButtonOnce();
    void everyButtonHasItsOwnShortcut();
};

void ShortcutsTest::shortcutRunsItsButtonOnce_data() {
    QTest::addColumn<ButtonOf>("button");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("focusOnDrawingArea");
    const auto row = [](const char* name, ButtonOf button, QKeySequence keys) {
        QTest::addRow("%s, focus on a button", name) << button << keys << false;
        QTest::addRow("%s, focus on the drawing area", name) << button << keys << true;
    };
    row(
        "印刷", [](const ui::Panel& p) { return p.Command6; }, QKeySequence(Qt::CTRL | Qt::Key_P));
    row(
        "終了", [](const ui::Panel& p) { return p.Command2; }, QKeySequence(Qt::CTRL | Qt::Key_Q));
    row(
        "直線", [](const ui::Panel& p) { return p.Command5; }, QKeySequence(Qt::CTRL | Qt::Key_L));
    row(
        "メモ", [](const ui::Panel& p) { return p.Command3; }, QKeySequence(Qt::CTRL | Qt::Key_M));
    row(
        "方眼", [](const ui::Panel& p) { return p.Command4; }, QKeySequence(Qt::CTRL | Qt::Key_G));
    row(
        "跡を残す", [](const ui::Panel& p) { return p.Command7[0]; },
        QKeySequence(Qt::CTRL | Qt::Key_T));
    row(
        "跡を消す", [](const ui::Panel& p) { return p.Command7[1]; },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    row(
        "初期画面", [](const ui::Panel& p) { return p.Command1; },
        QKeySequence(Qt::CTRL | Qt::Key_N));
}

void ShortcutsTest::shortcutRunsItsButtonOnce() {
    QFETCH(ButtonOf, button);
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
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    QWidget* focus = focusOnDrawingArea ? session.surface() : session.panel().Command4;
    focus->setFocus();
    QPushButton* target = button(session.panel());
    QSignalSpy clicks(target, &QPushButton::clicked);
    int others = 0;
    for (const ui::ButtonShortcut& entry : ui::ButtonShortcuts(session.panel())) {
        if (entry.button != target) {
            QObject::connect(entry.button, &QPushButton::clicked, [&others] { ++others; });
        }
    }

    QTest::keySequence(focus, keys);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(others, 0);
    QCOMPARE(prompts, target == session.panel().Command6 ? 1 : 0);
}

void ShortcutsTest::everyButtonHasItsOwnShortcut() {
    WindowSession session;
    const std::vector<ui::ButtonShortcut> shortcuts = ui::ButtonShortcuts(session.panel());
    const QList<QPushButton*> buttons = session.window.findChildren<QPushButton*>();
    QCOMPARE(shortcuts.size(), static_cast<std::size_t>(buttons.size()));
    for (QPushButton* button : buttons) {
        const auto found = std::find_if(shortcuts.begin(), shortcuts.end(),
                                        [button](const auto& e) { return e.button == button; });
        QVERIFY2(found != shortcuts.end(), qPrintable(button->text()));
        QVERIFY(found->keys[0].keyboardModifiers() & Qt::ControlModifier);
        QVERIFY(button->accessibleDescription().contains(
            found->keys.toString(QKeySequence::NativeText)));
        for (const auto& other : shortcuts) {
            if (other.button != button) QVERIFY(other.keys != found->keys);
        }
    }
}

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
