// The one rule by which both front ends fit a caption into its control, with
// a measure in which every character takes half its pixel size and every
// line its pixel size, so that the rows can say what fits.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "canvas/overlay_items.h"
#include "lesson/caption_fit.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

lesson::CaptionExtent HalfWidthCharacters(const lesson::ControlEntry&, const std::string& caption,
                                          int pixelSize, bool) {
    std::size_t widest = 0;
    std::size_t lines = 0;
    for (std::size_t start = 0; start <= caption.size(); ++lines) {
        const std::size_t end = std::min(caption.find('\n', start), caption.size());
        widest = std::max(widest, end - start);
        start = end + 1;
    }
    return {static_cast<int>(widest) * pixelSize / 2, static_cast<int>(lines) * pixelSize};
}

// The table's entries are made as it is walked: this keeps a copy.
lesson::ControlEntry EntryOf(const lesson::Panel& panel, std::string_view id) {
    std::optional<lesson::ControlEntry> found;
    lesson::ForEachControl(panel, [&](const lesson::ControlEntry& entry, auto&&...) {
        if (entry.id == id) found = entry;
    });
    return found.value();
}

struct FitRow {
    const char* name;
    const char* id;
    std::string caption;
    std::string fitted;
    std::optional<int> pixelSize;
};

class CaptionFit : public testing::TestWithParam<FitRow> {};

// The print button is 65 x 33 at 16 pixels; the erase order note, 17 high
// at 11 pixels, has 102 pixels of room to the window's edge; the arc band
// box 94, 49 high, at 16; the trace limit note, centred at 11 pixels, 117
// between the drawing area and the window's edge.
TEST_P(CaptionFit, SetsTheCaptionAsLargeAsItsRoomAllows) {
    const FitRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    lesson::ForEachControl(
        panel, [&](const lesson::ControlEntry& entry, lesson::Control& control, auto&&...) {
            if (entry.id == row.id) control.caption = row.caption;
        });
    lesson::FitCaptions(panel, HalfWidthCharacters);
    lesson::ForEachControl(
        panel, [&](const lesson::ControlEntry& entry, const lesson::Control& control, auto&&...) {
            if (entry.id != row.id) return;
            EXPECT_EQ(control.caption, row.fitted);
            EXPECT_EQ(control.fittedPixelSize, row.pixelSize);
        });
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionFit,
    testing::Values(FitRow{"fits_as_it_is", "printButton", "12345678", "12345678", std::nullopt},
                    FitRow{"one_pixel_too_wide", "printButton", "123456789", "123456789", 14},
                    FitRow{"smaller_where_two_lines_have_no_height", "eraseOrderNote",
                           "abcdefghij klmnopqrst", "abcdefghij klmnopqrst", 9},
                    FitRow{"two_lines_where_the_height_allows", "arcBandBox", "abcdefgh ijklmn",
                           "abcdefgh\nijklmn", std::nullopt},
                    FitRow{"the_break_with_the_narrower_lines", "arcBandBox", "ab cdefgh ijklmn",
                           "ab cdefgh\nijklmn", std::nullopt},
                    FitRow{"its_own_lines_are_kept", "arcBandBox", "abcdefghijklm\nno",
                           "abcdefghijklm\nno", 14},
                    FitRow{"centred_note_between_its_neighbours", "traceLimitNote",
                           std::string(22, 'x'), std::string(22, 'x'), 10},
                    FitRow{"too_long_for_any_size", "printButton", std::string(40, 'x'),
                           std::string(40, 'x'), lesson::kSmallestCaptionPixels}),
    test_support::RowName());

struct RoomRow {
    const char* name;
    const char* id;
    int width;
    int height;
};

class CaptionRooms : public testing::TestWithParam<RoomRow> {};

TEST_P(CaptionRooms, ReachTheNearestControlOfTheRowOrTheEdge) {
    const RoomRow& row = GetParam();
    LessonSession session;
    const lesson::Panel& panel = session.lesson.panel();
    const lesson::ControlEntry entry = EntryOf(panel, row.id);
    const bool button = row.id == std::string_view("printButton");
    const lesson::CaptionExtent room = lesson::CaptionRoom(panel, entry, button);
    EXPECT_EQ(room.width, row.width);
    EXPECT_EQ(room.height, row.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionRooms,
    testing::Values(RoomRow{"a_button_is_its_box", "printButton", 65, 33},
                    RoomRow{"an_option_to_the_next_of_its_row", "lineColourRed", 40, 17},
                    RoomRow{"a_pen_past_the_row_below", "thickPenRed", 40, 17},
                    RoomRow{"a_label_to_the_options_beside_it", "thickRowLabel", 32, 12},
                    RoomRow{"a_box_to_the_window_edge", "arcBandBox", 94, 49},
                    RoomRow{"a_box_past_the_readout_below", "inscribedBox", 94, 25},
                    RoomRow{"a_centred_note_both_ways", "arcBandNote", 107, 17},
                    RoomRow{"a_title_to_the_first_button", "title", 224, 33}),
    test_support::RowName());

}  // namespace
