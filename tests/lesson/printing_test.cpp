// The print button's flow: the prompt, the name on the page, and what the
// print system's answer, taken or refused, leaves behind.

#include <gtest/gtest.h>

#include "canvas/raster_layer.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

std::vector<canvas::Rgb> Pixels(const canvas::Rgb* pixels) {
    return {pixels, pixels + canvas::kRasterWidth * canvas::kRasterHeight};
}

// A red memo stroke along a row of the surface.
void MemoStroke(LessonSession& session, float y) {
    session.lesson.panel().memoButton.Click();
    session.Drag(20, y, 300, y);
    session.lesson.panel().memoButton.Click();
}

TEST(Printing, PromptsWithTheTitleAndMessage) {
    LessonSession session;
    session.lesson.panel().printButton.Click();
    const std::vector<std::string> expected = {
        "印刷", "名前を入力してください。\r\r名前を入力しないと印刷できません。"};
    EXPECT_EQ(session.frontEnd.prompts, expected);
}

enum class Answer { kTaken, kRefused, kNone };

struct PrintRow {
    std::string name;
    std::string typed;
    Answer answer;
};

class PrintFlow : public testing::TestWithParam<PrintRow> {};

// Until the print system answers, the window shows what it showed and the
// print button waits; the answer then decides what stays.
TEST_P(PrintFlow, NameAndSnapshotStayOnlyWithATakenPage) {
    const PrintRow& row = GetParam();
    LessonSession session;
    session.frontEnd.typedName = row.typed;
    MemoStroke(session, 500);
    const std::string before = session.lesson.items().nameLabel.caption;
    const std::vector<canvas::Rgb> backgroundBefore = Pixels(session.lesson.raster().background());
    session.lesson.panel().printButton.Click();

    const bool sent = !row.typed.empty();
    ASSERT_EQ(session.frontEnd.printedCaptions.size(), sent ? 1U : 0U);
    if (sent) {
        EXPECT_EQ(session.frontEnd.printedCaptions[0], "名前：" + row.typed);
    }
    EXPECT_EQ(session.lesson.items().nameLabel.caption, before);
    EXPECT_EQ(session.lesson.panel().printButton.enabled, !sent);

    if (row.answer == Answer::kTaken) session.lesson.PrintTaken();
    if (row.answer == Answer::kRefused) session.lesson.PrintRefused();
    const bool taken = sent && row.answer == Answer::kTaken;
    EXPECT_EQ(session.lesson.items().nameLabel.caption, taken ? "名前：" + row.typed : before);
    const bool snapshotTaken = Pixels(session.lesson.raster().background()) != backgroundBefore;
    EXPECT_EQ(snapshotTaken, taken);
    EXPECT_EQ(session.lesson.panel().printButton.enabled, row.answer != Answer::kNone || !sent);
}

INSTANTIATE_TEST_SUITE_P(Printing, PrintFlow,
                         testing::Values(PrintRow{"taken", "山田", Answer::kTaken},
                                         PrintRow{"refused", "山田", Answer::kRefused},
                                         PrintRow{"not_answered_yet", "山田", Answer::kNone},
                                         PrintRow{"cancelled", "", Answer::kNone},
                                         PrintRow{"cancelled_then_a_stray_answer", "",
                                                  Answer::kTaken}),
                         test_support::RowName());

// The student goes on drawing while the print system thinks it over: the
// background becomes the raster of the page, not of the moment of the
// answer, and the ink drawn meanwhile goes with the next clear.
TEST(Printing, TakenPageLeavesTheRasterItShowedAsBackground) {
    LessonSession session;
    session.frontEnd.typedName = "山田";
    MemoStroke(session, 500);
    session.lesson.panel().printButton.Click();
    MemoStroke(session, 520);
    session.lesson.PrintTaken();

    ASSERT_EQ(session.frontEnd.printedRasters.size(), 1U);
    const std::vector<canvas::Rgb>& page = session.frontEnd.printedRasters[0];
    EXPECT_EQ(Pixels(session.lesson.raster().background()), page);
    EXPECT_NE(Pixels(session.lesson.raster().pixels()), page);
    session.lesson.panel().resetButton.Click();
    EXPECT_EQ(session.lesson.raster().pixel(100, 500), canvas::PaletteRgb(model::kRed));
    EXPECT_EQ(session.lesson.raster().pixel(100, 520), canvas::PaletteRgb(model::kWhite));
}

// One page awaits its answer at a time: a second print asks for no name
// until the first is answered, and an answer goes to that page only.
TEST(Printing, OnePageAwaitsItsAnswerAtATime) {
    LessonSession session;
    session.frontEnd.typedName = "山田";
    session.lesson.panel().printButton.Click();
    session.frontEnd.typedName = "花子";
    session.lesson.panel().printButton.Click();
    EXPECT_EQ(session.frontEnd.prompts.size(), 2U);
    EXPECT_EQ(session.frontEnd.printedCaptions.size(), 1U);

    session.lesson.PrintRefused();
    session.lesson.PrintTaken();
    EXPECT_EQ(session.lesson.items().nameLabel.caption, "");
    session.lesson.panel().printButton.Click();
    session.lesson.PrintTaken();
    EXPECT_EQ(session.frontEnd.prompts.size(), 4U);
    EXPECT_EQ(session.lesson.items().nameLabel.caption, "名前：花子");
}

}  // namespace
