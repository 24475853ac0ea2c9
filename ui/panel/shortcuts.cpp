/*
 * Turns the lesson's table of shortcuts into Qt key sequences and binds them to a window. The
 * table is split by action: click entries go to ButtonShortcuts, the rest to HistoryShortcuts, and
 * each list is built once on first use. The two Add functions walk these lists, create a
 * window-wide shortcut per entry and connect it to a button's click or to the caller's `act`. The
 * panel's widgets must exist before AddShortcuts runs, since it looks each button up by id.
 */
#include "shortcuts.h"

#include <QPushButton>
#include <QShortcut>

#include "lesson/shortcuts.h"
#include "lesson/translation.h"

namespace ui {

namespace {

QKeySequence KeySequence(const lesson::KeyCombination& keys) {
    Qt::KeyboardModifiers modifiers;
    if (keys.modifiers & lesson::kCtrlKey) modifiers |= Qt::ControlModifier;
    if (keys.modifiers & lesson::kAltKey) modifiers |= Qt::AltModifier;
    if (keys.modifiers & lesson::kShiftKey) modifiers |= Qt::ShiftModifier;
    // The letter must be a capital from A to Z: 'C' gives Key_A + 2, which is Key_C, while 'c'
    // would give Key_A + 34, no letter key.
    return QKeySequence(
        QKeyCombination(modifiers, static_cast<Qt::Key>(Qt::Key_A + keys.letter - 'A')));
}

QShortcut* WindowShortcut(const QKeySequence& keys, QWidget* window) {
    // The window is the parent and so owns the shortcut; callers only connect it.
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

}  // namespace

const std::vector<ButtonShortcut>& ButtonShortcuts() {
    static const std::vector<ButtonShortcut> shortcuts = [] {
        std::vector<ButtonShortcut> desktop;
        for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
            if (shortcut.action != lesson::ShortcutAction::kClick) continue;
            desktop.push_back({shortcut.control, KeySequence(lesson::DesktopKeys(shortcut))});
        }
        return desktop;
    }();
    return shortcuts;
}

const std::vector<HistoryShortcut>& HistoryShortcuts() {
    static const std::vector<HistoryShortcut> shortcuts = [] {
        std::vector<HistoryShortcut> desktop;
        for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
            if (shortcut.action == lesson::ShortcutAction::kClick) continue;
            desktop.push_back({shortcut.action, KeySequence(lesson::DesktopKeys(shortcut))});
        }
        return desktop;
    }();
    return shortcuts;
}

void AddHistoryShortcuts(QWidget* window, const std::function<void(lesson::ShortcutAction)>& act) {
    for (const HistoryShortcut& entry : HistoryShortcuts()) {
        // The lambda holds copies of `act` and the action, so it outlives the caller's reference.
        QObject::connect(WindowShortcut(entry.keys, window), &QShortcut::activated, window,
                         [act, action = entry.action] { act(action); });
    }
}

void AddShortcuts(QWidget* window, const PanelView& panel) {
    for (const ButtonShortcut& entry : ButtonShortcuts()) {
        QShortcut* shortcut = WindowShortcut(entry.keys, window);
        // The cast yields null for a control that is no push button, so click entries must name
        // push buttons.
        auto* button = panel.widget<QPushButton>(entry.button);
        // click() runs the button's behaviour at once, as a click with the
        // pointer does.
        QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->click(); });
        const QString keys = entry.keys.toString(QKeySequence::NativeText);
        button->setAccessibleDescription(
            QString::fromStdString(lesson::Tr("ショートカット %1")).arg(keys));
    }
}

}  // namespace ui
