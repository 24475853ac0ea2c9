// The lesson's table of controls, which both front ends build from.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "canvas/overloaded.h"
#include "lesson/panel_controls.h"
#include "tests/support/recording_front_end.h"

namespace {

using test_support::LessonSession;

// The page's elements and the desktop's widgets go by the ids.
TEST(PanelTable, EachControlHasAnIdOfItsOwn) {
    LessonSession session;
    std::multiset<std::string> ids;
    lesson::ForEachControl(
        session.lesson.panel(),
        [&](const lesson::ControlEntry& entry, auto&&...) { ids.insert(std::string(entry.id)); });
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ids.count(id), 1U);
    }
}

// Both front ends make room for the widest text a readout can show, so each
// readout says which it can show, whatever it shows now among them.
TEST(PanelTable, EachReadoutSaysTheTextsItCanShow) {
    LessonSession session;
    session.lesson.panel().inscribedBox.Click();
    session.lesson.panel().centralBox.Click();
    session.DragPoint(model::DragTarget::kA, 30);
    int readouts = 0;
    lesson::ForEachControl(
        session.lesson.panel(),
        canvas::Overloaded{[](const lesson::ControlEntry&, const auto&, auto&&...) {},
                           [&](const lesson::ControlEntry& entry, const lesson::Readout& readout) {
                               SCOPED_TRACE(std::string(entry.id));
                               ++readouts;
                               ASSERT_NE(readout.texts, nullptr);
                               const std::vector<std::string> texts = readout.texts();
                               EXPECT_NE(std::find(texts.begin(), texts.end(), readout.caption),
                                         texts.end());
                               EXPECT_FALSE(readout.unit.caption.empty());
                           }});
    EXPECT_GT(readouts, 0);
}

}  // namespace
