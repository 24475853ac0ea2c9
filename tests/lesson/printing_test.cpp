// The print button's flow: the prompt, the name on the page, and what the
// print system's answer, taken or refused, leaves behind.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
    std::optional<std::string> typed;  // none: the prompt cancelled
    Answer answer;
};

class PrintFlow : public testing::TestWithParam<PrintRow> {};

// Until the print system answers, the window shows what it showed and the
// print button waits; the answer then decides what stays.
TEST_P(PrintFlow, NameAndSnapshotStayOnlyWithATakenPage) {
    const PrintRow& row = GetParam();
    LessonSession session;
    MemoStroke(session, 500);
    const canvas::LabelItem before = session.lesson.items().nameLabel;
    const std::vector<canvas::Rgb> backgroundBefore = Pixels(session.lesson.raster().background());
    session.Print(row.typed);

    const bool sent = row.typed && !row.typed->empty();
    ASSERT_EQ(session.frontEnd.printedNames.size(), sent ? 1U : 0U);
    if (sent) {
        EXPECT_EQ(session.frontEnd.printedNames[0].caption, "名前：" + *row.typed);
        // On paper the name is in the paper's ink, on the screen it keeps its own.
        EXPECT_EQ(session.frontEnd.printedNames[0].foreColour, lesson::kPaperInk);
        EXPECT_NE(before.foreColour, lesson::kPaperInk);
    }
    EXPECT_EQ(session.lesson.items().nameLabel, before);
    EXPECT_EQ(session.lesson.panel().printButton.enabled, !sent);

    if (row.answer == Answer::kTaken) session.lesson.PrintTaken();
    if (row.answer == Answer::kRefused) session.lesson.PrintRefused();
    const bool taken = sent && row.answer == Answer::kTaken;
    EXPECT_EQ(session.lesson.items().nameLabel.caption,
              taken ? "名前：" + *row.typed : before.caption);
    EXPECT_EQ(session.lesson.items().nameLabel.foreColour, before.foreColour);
    const bool snapshotTaken = Pixels(session.lesson.raster().background()) != backgroundBefore;
    EXPECT_EQ(snapshotTaken, taken);
    EXPECT_EQ(session.lesson.panel().printButton.enabled, row.answer != Answer::kNone || !sent);
}

INSTANTIATE_TEST_SUITE_P(Printing, PrintFlow,
                         testing::Values(PrintRow{"taken", "山田", Answer::kTaken},
                                         PrintRow{"refused", "山田", Answer::kRefused},
                                         PrintRow{"not_answered_yet", "山田", Answer::kNone},
                                         PrintRow{"cancelled", std::nullopt, Answer::kNone},
                                         PrintRow{"empty_name", "", Answer::kNone},
                                         PrintRow{"cancelled_then_a_stray_answer", std::nullopt,
                                                  Answer::kTaken}),
                         test_support::RowName());

// The student goes on drawing while the print system thinks it over: the
// background becomes the raster of the page, not of the moment of the
// answer, and the ink drawn meanwhile goes with the next clear.
TEST(Printing, TakenPageLeavesTheRasterItShowedAsBackground) {
    LessonSession session;
    MemoStroke(session, 500);
    session.Print("山田");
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

// One print at a time: while the prompt is open or a page awaits its
// answer, the print button asks for no name, and an answer goes to the
// print it belongs to only.
TEST(Printing, OnePrintAtATime) {
    LessonSession session;
    session.lesson.panel().printButton.Click();
    session.lesson.panel().printButton.Click();
    EXPECT_EQ(session.frontEnd.prompts.size(), 2U);
    session.lesson.NameGiven("山田");
    session.lesson.NameGiven("太郎");
    session.lesson.panel().printButton.Click();
    EXPECT_EQ(session.frontEnd.prompts.size(), 2U);
    EXPECT_EQ(session.frontEnd.printedNames.size(), 1U);

    session.lesson.PrintRefused();
    session.lesson.PrintTaken();
    EXPECT_EQ(session.lesson.items().nameLabel.caption, "");
    session.Print("花子");
    session.lesson.PrintTaken();
    EXPECT_EQ(session.frontEnd.prompts.size(), 4U);
    EXPECT_EQ(session.lesson.items().nameLabel.caption, "名前：花子");
}

// An answer that no prompt asked for sends nothing.
TEST(Printing, ANameNoPromptAskedForSendsNothing) {
    LessonSession session;
    session.lesson.NameGiven("山田");
    session.Print(std::nullopt);
    session.lesson.NameGiven("山田");
    EXPECT_TRUE(session.frontEnd.printedNames.empty());
    EXPECT_TRUE(session.lesson.panel().printButton.enabled);
}

}  // namespace
