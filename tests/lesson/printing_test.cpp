// The print button's flow: the prompt, the name on the page, and what a
// taken or refused page leaves behind.

#include <gtest/gtest.h>

#include "canvas/raster_layer.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

std::vector<canvas::Rgb> Background(const canvas::RasterLayer& raster) {
    return {raster.background(),
            raster.background() + canvas::kRasterWidth * canvas::kRasterHeight};
}

TEST(Printing, PromptsWithTheTitleAndMessage) {
    LessonSession session;
    session.window.panel().printButton.Click();
    const std::vector<std::string> expected = {
        "印刷", "名前を入力してください。\r\r名前を入力しないと印刷できません。"};
    EXPECT_EQ(session.frontEnd.prompts, expected);
}

struct PrintRow {
    std::string name;
    std::string typed;
    bool taken;
    bool pageSent;
    std::string captionAfter;
};

class PrintFlow : public testing::TestWithParam<PrintRow> {};

TEST_P(PrintFlow, NameAndSnapshotStayOnlyWithATakenPage) {
    const PrintRow& row = GetParam();
    LessonSession session;
    session.frontEnd.typedName = row.typed;
    session.frontEnd.printerTakesPage = row.taken;
    const std::string before = session.window.items().nameLabel.caption;
    const std::vector<canvas::Rgb> backgroundBefore = Background(session.window.raster());
    session.window.panel().printButton.Click();

    EXPECT_EQ(session.frontEnd.printedCaptions.size(), row.pageSent ? 1U : 0U);
    if (row.pageSent) {
        EXPECT_EQ(session.frontEnd.printedCaptions[0], "名前：" + row.typed);
        // The user hears of the outcome with the window back as it shows.
        ASSERT_EQ(session.frontEnd.toldCaptions.size(), 1U);
        EXPECT_EQ(session.frontEnd.toldCaptions[0], session.window.items().nameLabel.caption);
    }
    EXPECT_EQ(session.window.items().nameLabel.caption,
              row.captionAfter.empty() ? before : row.captionAfter);
    const bool snapshotTaken = Background(session.window.raster()) != backgroundBefore;
    EXPECT_EQ(snapshotTaken, row.pageSent && row.taken);
}

INSTANTIATE_TEST_SUITE_P(Printing, PrintFlow,
                         testing::Values(PrintRow{"taken", "山田", true, true, "名前：山田"},
                                         PrintRow{"refused", "山田", false, true, ""},
                                         PrintRow{"cancelled", "", true, false, ""}),
                         test_support::RowName());

}  // namespace
