#pragma once

#include <QKeySequence>
#include <QPushButton>
#include <vector>

#include "panel.h"

namespace ui {

struct ButtonShortcut {
    QPushButton* button;
    QKeySequence keys;
};

// The window's shortcut for each push button. All hold Ctrl, so none meets
// the plain letters and arrows that move the figure in the drawing area.
std::vector<ButtonShortcut> ButtonShortcuts(const Panel& panel);

// Binds each shortcut to its button's click anywhere in the window, and says
// the keys in the button's tool tip and in its accessible description.
void AddShortcuts(QWidget* window, const Panel& panel);

}  // namespace ui
