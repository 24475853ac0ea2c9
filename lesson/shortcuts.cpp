/*
 * Turns a shortcut into the key combinations that trigger it and the texts that describe it. Both
 * front ends' combinations share the shortcut's letter and Shift and differ in the key held with
 * them, Ctrl or Alt.
 */
#include "shortcuts.h"

#include "translation.h"

#include "panel_controls.h"

namespace lesson {

namespace {

int ShiftOf(const Shortcut& shortcut) {
    return shortcut.shift ? kShiftKey : 0;
}

}  // namespace

std::string ShortcutCaption(const Shortcut& shortcut, const Panel& panel) {
    switch (shortcut.action) {
        case ShortcutAction::kUndo:
            return Tr("元に戻す");
        case ShortcutAction::kRedo:
            return Tr("やり直す");
        case ShortcutAction::kClick:
            break;
    }
    std::string caption;
    // An id that no control of the panel has leaves the caption empty.
    ForEachControl(panel, [&](const ControlEntry& entry, const Control& control, auto&&...) {
        if (entry.id == shortcut.control) caption = control.caption;
    });
    return caption;
}

KeyCombination DesktopKeys(const Shortcut& shortcut) {
    return {kCtrlKey | ShiftOf(shortcut), shortcut.letter};
}

std::vector<KeyCombination> PageKeys(const Shortcut& shortcut) {
    std::vector<KeyCombination> keys{{kAltKey | ShiftOf(shortcut), shortcut.letter}};
    // Redo on Shift and Z thus gives Alt+Shift+Z, then Ctrl+Shift+Z.
    if (shortcut.pageTakesDesktopKeys) keys.push_back(DesktopKeys(shortcut));
    return keys;
}

std::string KeysText(const KeyCombination& keys, std::string_view between) {
    std::string text;
    const auto add = [&](std::string_view key) {
        // The separator follows each modifier, so the letter, added last, ends the text.
        text += key;
        text += between;
    };
    if (keys.modifiers & kCtrlKey) add("Ctrl");
    if (keys.modifiers & kAltKey) add("Alt");
    if (keys.modifiers & kShiftKey) add("Shift");
    return text + keys.letter;
}

}  // namespace lesson
