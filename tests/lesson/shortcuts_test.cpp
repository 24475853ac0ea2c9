// The lesson's table of shortcuts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canvas/overloaded.h"
#include "lesson/panel_controls.h"
#include "lesson/panel_data.h"
#include "lesson/shortcuts.h"

namespace {

TEST(Shortcuts, EachClicksAPushButtonOfThePanel) {
    const lesson::Panel panel = lesson::BuildPanel();
    std::set<std::string> buttons;
    lesson::ForEachControl(
        panel, canvas::Overloaded{[](const lesson::ControlEntry&, const auto&, auto&&...) {},
                                  [&](const lesson::ControlEntry& entry, const lesson::Button&) {
                                      buttons.insert(std::string(entry.id));
                                  }});
    for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
        SCOPED_TRACE(shortcut.control);
        EXPECT_TRUE(buttons.contains(std::string(shortcut.control)));
    }
}

}  // namespace
