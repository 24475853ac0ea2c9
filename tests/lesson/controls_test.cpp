/*
 * Checks when a check box and an option group run their click callbacks, and what value or
 * selection they hold afterwards. The check box is set directly and clicked as a user would, with
 * counters and a text trace recording each callback. The option group cases share a fixture that
 * hooks a counter to every option, so a test can tell which option ran its callback and how often.
 */
#include "lesson/controls.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/row_name.h"

namespace {

struct ValueRow {
    std::string name;
    int start;
    int set;
    int clicks;
};

class CheckBoxValue : public testing::TestWithParam<ValueRow> {};

TEST_P(CheckBoxValue, RunsItsClickOnlyWhenTheValueChanges) {
    const ValueRow& row = GetParam();
    lesson::CheckBox box("1");
    // The start value goes in before the callback is attached, so a row starting at 1 does not
    // count this change as well.
    box.SetValue(row.start);
    int runs = 0;
    box.OnClick([&] { ++runs; });
    box.SetValue(row.set);
    EXPECT_EQ(runs, row.clicks);
    // The value reads back as 0 or 1, so setting 7 gives 1.
    EXPECT_EQ(box.Value(), row.set != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, CheckBoxValue,
                         testing::Values(ValueRow{"tick_unticked", 0, 1, 1},
                                         ValueRow{"untick_ticked", 1, 0, 1},
                                         ValueRow{"tick_ticked", 1, 1, 0},
                                         ValueRow{"untick_unticked", 0, 0, 0},
                                         // Any non-zero value ticks.
                                         ValueRow{"other_non_zero_ticks", 0, 7, 1}),
                         test_support::RowName());

TEST(CheckBox, ClickRunsNestedInsideTheSettingStep) {
    lesson::CheckBox box;
    std::string trace;
    // The callback reads the box itself: "click(1)" shows that the new value is stored before the
    // callback runs.
    box.OnClick([&] { trace += "click(" + std::to_string(box.Value()) + ")"; });
    trace += "before;";
    box.SetValue(1);
    trace += ";after";
    EXPECT_EQ(trace, "before;click(1);after");
}

TEST(CheckBox, UserClickFlipsTheValueAndRunsTheClick) {
    lesson::CheckBox box;
    int runs = 0;
    box.OnClick([&] { ++runs; });
    box.Click();
    EXPECT_EQ(box.Value(), 1);
    box.Click();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(runs, 2);
}

// Twelve options in one group, each counting its clicks.
struct CountedGroup {
    lesson::OptionGroup group;
    int clicks[lesson::OptionGroup::kCount] = {};

    // The callbacks keep a pointer to this object, so it must stay in place as long as the group
    // can run them.
    CountedGroup() {
        for (int i = 0; i < lesson::OptionGroup::kCount; ++i)
            group.OnClick(i, [this, i] { ++clicks[i]; });
    }
};

TEST(OptionGroup, OneSelectionAcrossBothRows) {
    CountedGroup options;
    options.group.Select(1);
    options.group.Select(9);
    EXPECT_EQ(options.group.Selected(), 9);
    // The button losing its selection runs nothing.
    EXPECT_EQ(options.clicks[1], 1);
    EXPECT_EQ(options.clicks[9], 1);
    options.group.Select(1);
    // Option 1 counts again on its return, from 1 to 2, while option 9 stays at 1 although it
    // loses the selection.
    EXPECT_EQ(options.clicks[1], 2);
    EXPECT_EQ(options.clicks[9], 1);
}

TEST(OptionGroup, SelectingTheSelectedOptionRunsNothing) {
    CountedGroup options;
    options.group.Select(2);
    options.group.Select(2);
    EXPECT_EQ(options.clicks[2], 1);
}

TEST(OptionGroup, StartsWithNothingSelected) {
    CountedGroup options;
    EXPECT_EQ(options.group.Selected(), lesson::OptionGroup::kNone);
}

}  // namespace
