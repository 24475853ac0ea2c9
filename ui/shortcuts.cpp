/*
 * Pairs push buttons of the panel with key sequences in one table, then turns each pair into a
 * window-wide shortcut that clicks its button. AddShortcuts walks the table once, and the window,
 * as parent, owns the shortcuts it makes.
 */
#include "shortcuts.h"

#include <QShortcut>

namespace ui {

std::vector<ButtonShortcut> ButtonShortcuts(const Panel& panel) {
    return {
        {panel.Command6, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {panel.Command2, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {panel.Command5, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {panel.Command3, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {panel.Command4, QKeySequence(Qt::CTRL | Qt::Key_G)},
        {panel.Command7[0], QKeySequence(Qt::CTRL | Qt::Key_T)},
        {panel.Command7[1], QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {panel.Command1, QKeySequence(Qt::CTRL | Qt::Key_N)},
    };
}

void AddShortcuts(QWidget* window, const Panel& panel) {
    for (const ButtonShortcut& entry : ButtonShortcuts(panel)) {
        auto* shortcut = new QShortcut(entry.keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        // The lambda needs its own copy of the pointer, since the list that entry refers to ends
        // with the loop. With the button as context, the connection ends when the button is
        // destroyed.
        QPushButton* button = entry.button;
        // click() runs the button's behaviour at once, as a click with the
        // pointer does.
        QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->click(); });
        const QString keys = entry.keys.toString(QKeySequence::NativeText);
        button->setAccessibleDescription(QString::fromUtf8("ショートカット %1").arg(keys));
    }
}

}  // namespace ui
