#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pointer_event.h"

namespace lesson {

// A letter key with modifiers, in the codes of PointerEvent::modifiers.
struct KeyCombination {
    int modifiers;
    char letter;
};

// A push button's shortcut: the same letter on both front ends, anywhere in
// the window. The desktop holds Ctrl with it, so that none meets the plain
// letters and arrows that move the figure in the drawing area. A browser
// keeps Ctrl+N, Ctrl+T, Ctrl+Shift+T and Ctrl+Q for itself, so the page holds
// Alt with it, which browsers hand to the page.
struct Shortcut {
    std::string_view control;  // the id of the button it clicks
    char letter;
    bool shift = false;
    // The page takes the desktop's keys too, where browsers hand them to the
    // page: a print then asks for the name as the desktop's does.
    bool pageTakesDesktopKeys = false;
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
};

KeyCombination DesktopKeys(const Shortcut& shortcut);
// The page's keys for the shortcut, its own first.
std::vector<KeyCombination> PageKeys(const Shortcut& shortcut);

// The keys as people write them, "Ctrl+Shift+T", with the given text between
// the keys.
std::string KeysText(const KeyCombination& keys, std::string_view between = "+");

}  // namespace lesson
