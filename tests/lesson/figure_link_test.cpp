// A figure handed on as a link: written from one lesson, read and opened in
// another, it gives the same figure, pixel for pixel; any other text is
// refused whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "canvas/overlay_items.h"
#include "lesson/figure_link.h"
#include "model/figure_state.h"
#include "model/pointer_drag.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/tool_on.h"

namespace {

using test_support::LessonSession;

// A drag that grabs a point at its place and moves it along the circle
// through the given angles.
void DragAlong(lesson::Lesson& lesson, model::Point grab, std::vector<double> angles) {
    // The press lands on the point's stored place, which the caller has read from the figure as it
    // stands. The place is a double and the pointer works in floats, hence the casts.
    lesson.PointerDown(
        {lesson::kLeftButton, 0, static_cast<float>(grab.x), static_cast<float>(grab.y)});
    // Each move is placed from the figure as the move before it left it. The angles between
    // matter: from A at 220, the list 150, 80, 20, 340.25 leads clockwise across 0, while a single
    // jump to 340.25 would not show which way round the pointer went.
    for (const double angle : angles) {
        const model::Point at = model::PlacePoint(lesson.figure(), angle);
        lesson.PointerMove(
            {lesson::kLeftButton, 0, static_cast<float>(at.x), static_cast<float>(at.y)});
    }
    // The release gives 0, 0 and no place on the circle, so a session relies on the last move for
    // where the point ends.
    lesson.PointerUp({lesson::kLeftButton, 0, 0, 0});
}

// Called at the moment of the grab, since an earlier part of the same session may have moved the
// point.
model::Point PointP(const lesson::Lesson& w) {
    return {w.figure().pX, w.figure().pY};
}
model::Point PointA(const lesson::Lesson& w) {
    return {w.figure().aX, w.figure().aY};
}
model::Point PointB(const lesson::Lesson& w) {
    return {w.figure().bX, w.figure().bY};
}

// One session of use, run on a lesson that has just been reset; the name becomes part of the
// test's name.
struct LinkRow {
    std::string name;
    std::function<void(lesson::Lesson&)> session;
};

// Every session begins with P at 110, A at 220 and B at 320 degrees and with the display switches
// off.
const LinkRow kSessions[] = {
    {"startup", [](lesson::Lesson&) {}},
    {"p_between_whole_degrees",
     [](lesson::Lesson& w) {
         // P goes forward to 150.5 and back again, and ends between whole degrees, so the link has
         // to carry the fraction without rounding it.
         DragAlong(w, PointP(w), {121.37, 150.5, 137.283941});
     }},
    {"a_clockwise_across_0_degrees",
     [](lesson::Lesson& w) {
         // The last move goes from 20 to 340.25, which is 39.75 degrees clockwise through 0. The
         // turn of A then has to travel with its angle; a link takes -1 for turnsA and refuses 1.
         DragAlong(w, PointA(w), {150, 80, 20, 340.25});
     }},
    {"b_counter_clockwise_across_0_degrees",
     [](lesson::Lesson& w) {
         // The mirror case for B: from 355 to 12.75 is 17.75 degrees counter-clockwise through 0,
         // the only direction in which a link takes a turn of B.
         DragAlong(w, PointB(w), {340, 355, 12.75});
     }},
    {"radius_and_every_display_switch",
     [](lesson::Lesson& w) {
         lesson::Panel& panel = w.panel();
         // A click toggles, and all five switches start off, so one click each turns them on.
         panel.inscribedBox.Click();
         panel.centralBox.Click();
         panel.arcBandBox.Click();
         panel.auxiliaryLineBox.Click();
         panel.gridButton.Click();
         const canvas::ShapeItem& handle = w.items().radiusHandle;
         // The handle is grabbed 3 units inside its top left corner and then pulled left by 64.37
         // in all, from left + 3 to left - 61.37. The odd fraction keeps the radius off a whole
         // number.
         w.PointerDown({lesson::kLeftButton, 0, handle.left + 3, handle.top + 3});
         w.PointerMove({lesson::kLeftButton, 0, handle.left - 61.37F, handle.top});
         w.PointerUp({lesson::kLeftButton, 0, 0, 0});
         // P is read again here because the circle has just changed its radius, and with it the
         // place where P must be grabbed.
         DragAlong(w, PointP(w), {60, 40.5});
     }},
    {"key_steps_with_p_on_the_arc_ab",
     [](lesson::Lesson& w) {
         w.panel().inscribedBox.Click();
         // The handle's step comes first, then 15 steps of 10 degrees take P from 110 to 260,
         // between A at 220 and B at 320. There the inscribed readout hides while its degree sign
         // stays, and an opened link has to show the same odd pair.
         w.SelectForKeys(model::DragTarget::kHandle);
         w.StepKeySelection(-1, true);
         w.SelectForKeys(model::DragTarget::kP);
         for (int i = 0; i < 15; ++i)
             w.StepKeySelection(+1, true);
     }},
};

using Item = std::variant<canvas::LineItem, canvas::ShapeItem, canvas::LabelItem>;

// The items of the figure in paint order. The eraser cursor follows the
// pointer, not the figure; a reset parks the lines and traces beyond the
// surface's right edge, each at the height it had.
std::vector<Item> FigureItems(const lesson::Lesson& lesson) {
    // Works on a copy, so that blanking items leaves the lesson under test alone.
    canvas::OverlayItems items = lesson.items();
    items.eraserCursor = {};
    for (canvas::LineItem& line : items.straightLines) {
        // Both ends must lie beyond the right edge before the line is blanked; otherwise a line
        // still on show would drop out of the comparison unnoticed.
        EXPECT_GE(std::min(line.x1, line.x2), canvas::kRasterWidth);
        line = {};
    }
    for (canvas::TraceItems& trace : items.traces) {
        // The list holds pointers into the copy, so the assignment below blanks the item itself
        // and not a loop variable.
        for (canvas::LineItem* chord : {&trace.chordPA, &trace.chordPB}) {
            EXPECT_GE(std::min(chord->x1, chord->x2), canvas::kRasterWidth);
            *chord = {};
        }
        for (canvas::LabelItem* label : {&trace.letter, &trace.digit}) {
            // The left edge is enough for a label, as its text runs to the right from there.
            EXPECT_GE(label->left, canvas::kRasterWidth);
            *label = {};
        }
    }
    std::vector<Item> all;
    // Items of three types go into one list through the variant, whose comparison takes in the
    // type as well as the fields. The list keeps the order of the visit, so a wrong order in
    // painting shows up as unequal items.
    canvas::ForEachItem(items, [&all](const auto& item) { all.emplace_back(item); });
    return all;
}

auto FigureFields(const model::FigureState& s) {
    // The tuple refers to the fields of s and copies none, so it may be used only while s lives.
    // Its comparison is exact, with no tolerance for rounding in the link.
    return std::tie(s.aX, s.aY, s.bX, s.bY, s.pX, s.pY, s.radius, s.angleA, s.angleB, s.angleP,
                    s.turnsA, s.turnsB, s.handleX, s.handleY);
}

// What the panel shows of the figure and its display switches.
auto ShownPanel(const lesson::Panel& panel) {
    // A readout and its degree sign are listed apart because they can differ: with P on the
    // measured arc only the sign is visible. The box that keeps marks is left out, as a link has
    // no field for it.
    return std::make_tuple(panel.inscribedReadout.caption, panel.inscribedReadout.visible,
                           panel.inscribedReadout.unit.visible, panel.centralReadout.caption,
                           panel.centralReadout.visible, panel.centralReadout.unit.visible,
                           panel.inscribedBox.Ticked(), panel.centralBox.Ticked(),
                           panel.arcBandBox.Ticked(), panel.auxiliaryLineBox.Ticked(),
                           panel.gridButton.bold);
}

void ExpectSameFigure(const lesson::Lesson& opened, const lesson::Lesson& original) {
    // The comparison goes from the numbers to the panel, the items and at last the pixels, so the
    // first failure reported lies nearest to the cause.
    EXPECT_EQ(FigureFields(opened.figure()), FigureFields(original.figure()));
    EXPECT_EQ(ShownPanel(opened.panel()), ShownPanel(original.panel()));
    EXPECT_EQ(opened.gridShown(), original.gridShown());
    const std::vector<Item> items = FigureItems(opened);
    const std::vector<Item> expected = FigureItems(original);
    // Different lengths end this function here, before the loop could read past the shorter list.
    // The calling test goes on.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(items[i] == expected[i]) << "item " << i << " in paint order differs";
    // One comparison of the whole surface as raw bytes, which needs the pixels to lie in one
    // unbroken block.
    EXPECT_EQ(std::memcmp(opened.raster().pixels(), original.raster().pixels(),
                          sizeof(canvas::Rgb) * canvas::kRasterWidth * canvas::kRasterHeight),
              0)
        << "the rasters differ";
}

class FigureLinkRoundTrip : public testing::TestWithParam<LinkRow> {};

TEST_P(FigureLinkRoundTrip, OpensTheSameFigureInAFreshAndInAUsedLesson) {
    // The original starts from a reset, as every opened link does, so that
    // the parked lines and traces lie where a reset leaves them.
    LessonSession original;
    original.lesson.panel().resetButton.Click();
    GetParam().session(original.lesson);
    // Written once the session is over; the original is not touched after this, so both opened
    // lessons can be held against it.
    const std::string text = lesson::WriteFigureLink(original.lesson.figureLink());
    const std::optional<lesson::FigureLink> link = lesson::ParseFigureLink(text);
    // Stops the test before the dereferences below, which an empty result would make undefined.
    ASSERT_TRUE(link) << text;
    // Reading back what was written must give equal fields, so the text has to hold enough digits
    // for every angle and the radius.
    EXPECT_EQ(*link, original.lesson.figureLink()) << text;

    LessonSession fresh;
    fresh.lesson.OpenFigure(*link);
    ExpectSameFigure(fresh.lesson, original.lesson);

    // Memo ink, a straight line, a trace and the memo pen still on: opening
    // a link leaves none of them.
    LessonSession used;
    lesson::Lesson& lesson = used.lesson;
    // The trace is left first, while the figure tool is on. The grid also stays on, so a link with
    // the grid off has to switch it off and not just leave it alone.
    lesson.panel().leaveTraceButton.Click();
    lesson.panel().gridButton.Click();
    lesson.panel().lineButton.Click();
    used.Drag(100, 100, 300, 200);
    lesson.panel().memoButton.Click();
    used.Drag(120, 500, 400, 520);
    lesson.OpenFigure(*link);
    // The memo tool was on until the opening, which must hand the pointer back to the figure.
    EXPECT_EQ(test_support::ToolOn(lesson.tools()), "figure");
    EXPECT_EQ(lesson.traceCount(), 0);
    ExpectSameFigure(lesson, original.lesson);
}

INSTANTIATE_TEST_SUITE_P(FigureLinks, FigureLinkRoundTrip, testing::ValuesIn(kSessions),
                         test_support::RowName());

// The tests below cut this text by position as well as by key: "P=110&" is its first 6 characters,
// and the auxiliary flag is its last field.
const std::string kStartupLink =
    "P=110&A=220&B=320&turnsA=0&turnsB=0&radius=250&inscribed=0&central=0&arcBand=0&grid=0&"
    "auxiliary=0";

TEST(FigureLinks, TheStartupFigureReadsAsTeachersSeeIt) {
    LessonSession session;
    EXPECT_EQ(lesson::WriteFigureLink(session.lesson.figureLink()), kStartupLink);
}

TEST(FigureLinks, FieldsMayComeInAnyOrder) {
    // The exact reverse of the order in which links are written. It also holds the one turn each
    // point may have, -1 for A and 1 for B.
    const std::optional<lesson::FigureLink> link = lesson::ParseFigureLink(
        "auxiliary=1&grid=0&arcBand=0&central=1&inscribed=0&radius=120.5&turnsB=1&turnsA=-1&"
        "B=10&A=300&P=0.5");
    ASSERT_TRUE(link);
    // Fields not named here take their defaults, so this also checks that the three flags given as
    // 0 read as false.
    EXPECT_EQ(*link, (lesson::FigureLink{.angleP = 0.5,
                                         .angleA = 300,
                                         .angleB = 10,
                                         .turnsA = -1,
                                         .turnsB = 1,
                                         .radius = 120.5F,
                                         .centralShown = true,
                                         .auxiliaryLineShown = true}));
}

// The start-up link with one field's text put in the place of its own.
std::string WithField(const std::string& key, const std::string& value) {
    std::string text = kStartupLink;
    // Finds the first match, which is right for "A=" and "B=" only because those fields stand
    // before turnsA and turnsB. A key missing from the link makes the replacement throw.
    const std::size_t at = text.find(key + "=");
    const std::size_t end = text.find('&', at);
    // The last field has no separator after it, so its replacement runs to the end of the text. An
    // empty value keeps the key: P becomes "P=".
    return text.replace(at, end == std::string::npos ? std::string::npos : end - at,
                        key + "=" + value);
}

// The start-up link with another radius, written as a link writes it.
std::string WithRadius(float radius) {
    // The radius is set after the parsing, because the text with a limit in it would be refused
    // before it could be written.
    lesson::FigureLink link = *lesson::ParseFigureLink(kStartupLink);
    link.radius = radius;
    return lesson::WriteFigureLink(link);
}

// A radius a hair inside the limit, towards the other one, written with
// every digit a double holds: the float that keeps the radius rounds it to
// the limit itself, which no drag reaches.
std::string HairInside(float limit, float towards) {
    std::ostringstream text;
    // The sign of the difference turns the offset inwards from either limit. Were the limits 100
    // and 300, the offset would be 0.00000002, while floats near 100 lie about 0.0000076 apart.
    // The factor is a double, so the sum still holds the offset.
    text << std::setprecision(17) << limit + (towards - limit) * 1e-10;
    return text.str();
}

struct BrokenRow {
    std::string name;
    std::string fragment;
};

// Built from kStartupLink when the program starts, so it has to stay below it: objects in one file
// are initialised in the order of their definitions.
const BrokenRow kBroken[] = {
    {"empty", ""},
    {"a_bare_word", "figure"},
    {"one_field_missing", kStartupLink.substr(0, kStartupLink.rfind('&'))},
    {"a_field_twice", kStartupLink + "&P=120"},
    {"an_unknown_field", kStartupLink + "&memo=1"},
    {"an_empty_part", "P=110&&" + kStartupLink.substr(6)},
    {"a_trailing_separator", kStartupLink + "&"},
    {"a_key_without_value", WithField("P", "")},
    {"percent_encoded_key", "%50" + kStartupLink.substr(1)},
    {"angle_of_360", WithField("A", "360")},
    {"negative_angle", WithField("B", "-0.5")},
    {"angle_not_a_number", WithField("P", "nan")},
    {"angle_infinite", WithField("P", "inf")},
    {"angle_too_large_for_a_double", WithField("P", "1e400")},
    {"angle_in_hexadecimal", WithField("P", "0x10")},
    {"angle_with_a_blank", WithField("P", " 110")},
    {"angle_with_trailing_text", WithField("P", "110abc")},
    {"angle_with_a_comma", WithField("P", "110,5")},
    {"two_points", WithField("P", "1.1.1")},
    {"a_thousand_digits", WithField("A", std::string(1000, '9'))},
    {"radius_at_the_lower_limit", WithRadius(model::kRadiusLowerLimit)},
    {"radius_at_the_upper_limit", WithRadius(model::kRadiusUpperLimit)},
    {"radius_far_out", WithField("radius", "1e9")},
    {"radius_kept_as_the_lower_limit",
     WithField("radius", HairInside(model::kRadiusLowerLimit, model::kRadiusUpperLimit))},
    {"radius_kept_as_the_upper_limit",
     WithField("radius", HairInside(model::kRadiusUpperLimit, model::kRadiusLowerLimit))},
    {"turns_of_a_forward", WithField("turnsA", "1")},
    {"turns_of_b_backward", WithField("turnsB", "-1")},
    {"turns_with_a_leading_zero", WithField("turnsA", "00")},
    {"flag_of_two", WithField("grid", "2")},
    {"flag_as_a_word", WithField("central", "true")},
    {"markup", WithField("inscribed", "<script>alert(1)</script>")},
};

class BrokenFigureLink : public testing::TestWithParam<BrokenRow> {};

TEST_P(BrokenFigureLink, IsRefusedWhole) {
    // A refusal is an empty optional, so a caller gets no field of a text that was partly good.
    EXPECT_FALSE(lesson::ParseFigureLink(GetParam().fragment)) << GetParam().fragment;
}

INSTANTIATE_TEST_SUITE_P(FigureLinks, BrokenFigureLink, testing::ValuesIn(kBroken),
                         test_support::RowName());

TEST(FigureLinks, EveryCutOffLinkIsRefused) {
    // The last field is a flag of one digit, so even the shortest cut leaves it without a value. A
    // last field of several digits could be cut and still read as a number.
    const std::string text = lesson::WriteFigureLink(
        {.angleP = 137.283941, .angleA = 12.5, .angleB = 300, .radius = 200.25F});
    // The whole text must be accepted first, or the refusals below would prove nothing about the
    // cutting.
    ASSERT_TRUE(lesson::ParseFigureLink(text));
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_FALSE(lesson::ParseFigureLink(text.substr(0, length))) << text.substr(0, length);
}

}  // namespace
