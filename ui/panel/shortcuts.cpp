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
    return QKeySequence(
        QKeyCombination(modifiers, static_cast<Qt::Key>(Qt::Key_A + keys.letter - 'A')));
}

}  // namespace

const std::vector<ButtonShortcut>& ButtonShortcuts() {
    static const std::vector<ButtonShortcut> shortcuts = [] {
        std::vector<ButtonShortcut> desktop;
        for (const lesson::Shortcut& shortcut : lesson::kShortcuts)
            desktop.push_back({shortcut.control, KeySequence(lesson::DesktopKeys(shortcut))});
        return desktop;
    }();
    return shortcuts;
}

void AddShortcuts(QWidget* window, const PanelView& panel) {
    for (const ButtonShortcut& entry : ButtonShortcuts()) {
        auto* shortcut = new QShortcut(entry.keys, window);
        shortcut->setContext(Qt::WindowShortcut);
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
