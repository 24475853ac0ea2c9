// What the README tells teachers, against the tables and the constants the
// program follows: its two tables of shortcut keys, the desktop's and the
// page's, and where the radius stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "lesson/panel_data.h"
#include "lesson/shortcuts.h"
#include "tests/support/radius_limits.h"

namespace {

std::string Readme() {
    std::ifstream file(INSCRIBED_ANGLE_README);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The rows of the README's tables whose first cell holds keys with the
// modifier, as "| Ctrl+Shift+T | anywhere | 跡を消す |".
std::set<std::string> RowsWith(const std::string& readme, const std::string& modifier) {
    std::set<std::string> rows;
    std::istringstream lines(readme);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("| " + modifier + "+") && line.ends_with("|")) rows.insert(line);
    }
    return rows;
}

TEST(Readme, ListsEveryShortcutOfTheTableAndNoOther) {
    const std::string readme = Readme();
    ASSERT_FALSE(readme.empty()) << INSCRIBED_ANGLE_README;
    std::set<std::string> desktop;
    std::set<std::string> page;
    const lesson::Panel panel = lesson::BuildPanel();
    for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
        const std::string caption = lesson::ShortcutCaption(shortcut, panel);
        ASSERT_FALSE(caption.empty()) << shortcut.control;
        desktop.insert("| " + lesson::KeysText(lesson::DesktopKeys(shortcut)) + " | anywhere | " +
                       caption + " |");
        std::string keys;
        for (const lesson::KeyCombination& combination : lesson::PageKeys(shortcut))
            keys += (keys.empty() ? "" : ", ") + lesson::KeysText(combination);
        page.insert("| " + keys + " | " + caption);
    }
    EXPECT_EQ(RowsWith(readme, "Ctrl"), desktop);
    // The page's rows may say more after the button's caption.
    std::set<std::string> pageRows;
    for (const std::string& row : RowsWith(readme, "Alt")) {
        const auto known = std::find_if(page.begin(), page.end(), [&row](const std::string& start) {
            return row.starts_with(start + " |") || row.starts_with(start + " (");
        });
        pageRows.insert(known == page.end() ? row : *known);
    }
    EXPECT_EQ(pageRows, page);
}

TEST(Readme, SaysWhereTheRadiusStops) {
    const std::string readme = Readme();
    const std::string stops = "the radius stops at ";
    const std::size_t at = readme.find(stops);
    ASSERT_NE(at, std::string::npos) << "no radius stops in " << INSCRIBED_ANGLE_README;
    std::istringstream numbers(readme.substr(at + stops.size()));
    float smallest = 0;
    std::string between;
    float largest = 0;
    numbers >> smallest >> between >> largest;
    ASSERT_EQ(between, "and");
    EXPECT_EQ(smallest, test_support::SmallestWholeRadius());
    EXPECT_EQ(largest, test_support::LargestWholeRadius());
}

}  // namespace
