#include "shortcuts.h"

#include <QPushButton>
#include <QShortcut>

namespace ui {

const std::vector<ButtonShortcut>& ButtonShortcuts() {
    static const std::vector<ButtonShortcut> shortcuts = {
        {"printButton", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"quitButton", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"lineButton", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"memoButton", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"gridButton", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"leaveTraceButton", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"eraseTraceButton", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {"resetButton", QKeySequence(Qt::CTRL | Qt::Key_N)},
    };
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
        button->setAccessibleDescription(QString::fromUtf8("ショートカット %1").arg(keys));
    }
}

}  // namespace ui
