// The lesson's table of shortcuts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canvas/overloaded.h"
#include "lesson/panel_controls.h"
#include "lesson/panel_data.h"
#include "lesson/shortcuts.h"

namespace {

// Holds the shortcut table against the ids of the panel's push buttons, then gathers its key texts
// in one set for the desktop and one for the page, where a repeated text fails but the same text
// may stand once in each.
TEST(Shortcuts, EachClicksAPushButtonOfThePanelOrUndoesOrRedoes) {
    const lesson::Panel panel = lesson::BuildPanel();
    std::set<std::string> buttons;
    // For a button passed without further arguments the non-generic lambda is the better match;
    // other controls fall to the empty one.
    lesson::ForEachControl(
        panel, canvas::Overloaded{[](const lesson::ControlEntry&, const auto&, auto&&...) {},
                                  [&](const lesson::ControlEntry& entry, const lesson::Button&) {
                                      buttons.insert(std::string(entry.id));
                                  }});
    std::set<lesson::ShortcutAction> actions;
    for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
        SCOPED_TRACE(lesson::KeysText(lesson::DesktopKeys(shortcut)));
        actions.insert(shortcut.action);
        const bool clicks = shortcut.action == lesson::ShortcutAction::kClick;
        // Comparing two truths tests both directions: a click must name a push button, an undo or
        // redo must not.
        EXPECT_EQ(buttons.contains(std::string(shortcut.control)), clicks);
    }
    EXPECT_EQ(actions.size(), 3U) << "a click, undo and redo";
}

TEST(Shortcuts, NoTwoShareKeysOnEitherFrontEnd) {
    std::set<std::string> desktop;
    std::set<std::string> page;
    for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
        const std::string keys = lesson::KeysText(lesson::DesktopKeys(shortcut));
        EXPECT_TRUE(desktop.insert(keys).second) << keys;
        for (const lesson::KeyCombination& combination : lesson::PageKeys(shortcut)) {
            const std::string pageKeys = lesson::KeysText(combination);
            EXPECT_TRUE(page.insert(pageKeys).second) << pageKeys;
        }
    }
}

}  // namespace
