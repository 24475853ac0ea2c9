#pragma once

#include <QKeySequence>
#include <string_view>
#include <vector>

#include "panel_view.h"

namespace ui {

struct ButtonShortcut {
    std::string_view button;  // the id of the button's control
    QKeySequence keys;
};

// The window's shortcut for each push button, as the lesson's table of
// shortcuts gives the desktop's keys.
const std::vector<ButtonShortcut>& ButtonShortcuts();

// Binds each shortcut to its button's click anywhere in the window, and says
// the keys in the button's accessible description.
void AddShortcuts(QWidget* window, const PanelView& panel);

}  // namespace ui
