#pragma once

#include <QKeySequence>
#include <functional>
#include <string_view>
#include <vector>

#include "lesson/shortcuts.h"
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

// The window's keys that undo and redo, which no button shows.
struct HistoryShortcut {
    lesson::ShortcutAction action;
    QKeySequence keys;
};
const std::vector<HistoryShortcut>& HistoryShortcuts();

// Binds each to `act` anywhere in the window.
void AddHistoryShortcuts(QWidget* window, const std::function<void(lesson::ShortcutAction)>& act);

}  // namespace ui
