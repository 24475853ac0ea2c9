#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panel_data.h"
#include "pointer_event.h"

namespace lesson {

// A letter key with modifiers, in the codes of PointerEvent::modifiers.
struct KeyCombination {
    int modifiers;
    char letter;
};

// What a shortcut does: click a push button, or take back the last step of
// the lesson or bring it back again, which no button of the panel shows.
enum class ShortcutAction { kClick, kUndo, kRedo };

// A shortcut: the same letter on both front ends, anywhere in the window.
// The desktop holds Ctrl with it, so that none meets the plain letters and
// arrows that move the figure in the drawing area. A browser keeps Ctrl+N,
// Ctrl+T, Ctrl+Shift+T and Ctrl+Q for itself, so the page holds Alt with
// it, which browsers hand to the page.
struct Shortcut {
    std::string_view control = {};  // the id of the button it clicks
    char letter;
    bool shift = false;
    // The page takes the desktop's keys too, where browsers hand them to the
    // page: a print then asks for the name as the desktop's does, and the
    // keys that every program undoes and redoes with work as anywhere.
    bool pageTakesDesktopKeys = false;
    ShortcutAction action = ShortcutAction::kClick;
};

inline constexpr Shortcut kShortcuts[] = {
    {.control = "printButton", .letter = 'P', .pageTakesDesktopKeys = true},
    {.control = "quitButton", .letter = 'Q'},
    {.control = "lineButton", .letter = 'L'},
    {.control = "memoButton", .letter = 'M'},
    {.control = "gridButton", .letter = 'G'},
    {.control = "leaveTraceButton", .letter = 'T'},
    {.control = "eraseTraceButton", .letter = 'T', .shift = true},
    {.control = "resetButton", .letter = 'N'},
    {.letter = 'Z', .pageTakesDesktopKeys = true, .action = ShortcutAction::kUndo},
    {.letter = 'Z', .shift = true, .pageTakesDesktopKeys = true, .action = ShortcutAction::kRedo},
    {.letter = 'Y', .pageTakesDesktopKeys = true, .action = ShortcutAction::kRedo},
};

// What a shortcut does, in the words of the list of keys: its button's
// caption, or the words for undo and redo.
std::string ShortcutCaption(const Shortcut& shortcut, const Panel& panel);

KeyCombination DesktopKeys(const Shortcut& shortcut);
// The page's keys for the shortcut, its own first.
std::vector<KeyCombination> PageKeys(const Shortcut& shortcut);

// The keys as people write them, "Ctrl+Shift+T", with the given text between
// the keys.
std::string KeysText(const KeyCombination& keys, std::string_view between = "+");

}  // namespace lesson
