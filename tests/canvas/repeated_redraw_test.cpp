// One raster redrawn again and again, as a drag redraws it, against a new
// raster that draws only the latest redraw: the layer may start a redraw from
// what the redraws before it shared, but every pixel must come out as the
// steps from a clear leave them, and the changed boxes must hold every pixel
// that differs from the redraw before.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "canvas/angle_mark_painter.h"
#include "canvas/raster_layer.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"

namespace {

using canvas::MarkOptions;
using canvas::RasterLayer;
using test_support::FigureAt;
using Action = std::function<void(RasterLayer&)>;

// What follows a clear in one redraw. A snapshot taken after it makes the
// raster the background of the redraws that come later.
struct Redraw {
    std::vector<Action> actions;
    bool snapshotAfter = false;
};

Action Marks(const model::FigureState& state, MarkOptions options) {
    return [state, options](RasterLayer& r) { canvas::DrawAngleMarks(state, r, options); };
}

// Reading the raster in the middle of a redraw.
void Peek(RasterLayer& r) {
    static_cast<void>(r.pixel(425, 335));
}

void Memo(RasterLayer& r) {
    r.SetDrawWidth(3);
    r.StrokeLine(150, 475, 700, 475, model::kBlue);
    r.SetDrawWidth(6);
    r.StrokeLine(120, 300, 720, 330, model::kGreen);
}

// P swings over the far arc and now and then leaves it.
std::vector<Redraw> DragOfP(MarkOptions options) {
    std::vector<Redraw> redraws;
    for (int i = 0; i < 40; ++i) {
        const double p = i % 11 == 10 ? 270 : 110 + 2.5 * i;
        redraws.push_back({{Marks(FigureAt(p, 220, 320, 274), options)}});
    }
    return redraws;
}

std::vector<Redraw> DragOfPWithBand() {
    return DragOfP({true, true});
}

std::vector<Redraw> DragOfPWithoutBand() {
    return DragOfP({false, true});
}

std::vector<Redraw> DragOfA() {
    std::vector<Redraw> redraws;
    for (int i = 0; i < 30; ++i)
        redraws.push_back({{Marks(FigureAt(150, 200 + 3 * i, 320, 274), {true, true})}});
    return redraws;
}

// P, then A, then P again: what the redraws share moves and comes back.
std::vector<Redraw> PThenAThenP() {
    std::vector<Redraw> redraws;
    for (int i = 0; i < 60; ++i) {
        const int phase = i / 20;
        const double p = phase == 1 ? 150 : 110 + 3 * i;
        const double a = phase == 1 ? 200 + 4 * i : (phase == 0 ? 220 : 280);
        redraws.push_back({{Marks(FigureAt(p, a, 320, 250), {true, true})}});
    }
    return redraws;
}

std::vector<Redraw> BandSwitchedInTheDrag() {
    std::vector<Redraw> redraws;
    for (int i = 0; i < 40; ++i)
        redraws.push_back(
            {{Marks(FigureAt(110 + 2 * i, 220, 320, 274), {(i / 5) % 2 == 0, true})}});
    return redraws;
}

std::vector<Redraw> MemoAfterTheMarks() {
    std::vector<Redraw> redraws;
    for (int i = 0; i < 30; ++i) {
        std::vector<Action> actions{Marks(FigureAt(110 + 3 * i, 220, 320, 274), {true, true})};
        if (i % 4 != 0) actions.push_back(Memo);
        redraws.push_back({actions});
    }
    return redraws;
}

// Reads before the first step, and between steps the redraws share.
std::vector<Redraw> ReadInTheMiddle() {
    std::vector<Redraw> redraws;
    for (int i = 0; i < 30; ++i) {
        const auto moving = static_cast<float>(100 + 7 * i);
        std::vector<Action> actions{[](RasterLayer& r) {
                                        r.SetDrawWidth(1);
                                        r.StrokeCircle(425, 335, 120, model::kBlue);
                                        r.FillToBorder(425, 335, model::kBlue, model::kRed);
                                    },
                                    [moving](RasterLayer& r) {
                                        r.StrokeLine(moving, 50, 700, 600, model::kBlue);
                                        r.FillToBorder(430, 300, model::kBlue, model::kGreen);
                                    }};
        actions.insert(actions.begin() + i % 3, Peek);
        redraws.push_back({actions});
    }
    return redraws;
}

// A redraw kept as the background in the middle of a drag.
std::vector<Redraw> SnapshotInTheDrag() {
    std::vector<Redraw> redraws = DragOfP({true, true});
    redraws[6].actions.push_back(Memo);
    redraws[6].snapshotAfter = true;
    redraws[25].snapshotAfter = true;
    return redraws;
}

// Pixels written straight into the raster in the middle of a redraw, as an
// undo writes them, after the redraws before shared their first steps: the
// steps no longer tell the pixels, and no later redraw may start from a
// raster remembered after them.
std::vector<Redraw> PixelsWrittenInTheMiddle() {
    const auto line = [](float y, model::PaletteIndex colour) -> Action {
        return [y, colour](RasterLayer& r) {
            r.SetDrawWidth(3);
            r.StrokeLine(100, y, 700, y + 30, colour);
        };
    };
    const Action written = [](RasterLayer& r) {
        const canvas::PixelBox box{200, 100, 400, 300};
        canvas::Rgb* pixels = r.OverwritePixels({box});
        for (int y = box.top; y < box.bottom; ++y)
            std::fill_n(pixels + y * canvas::kRasterWidth + box.left, box.right - box.left,
                        canvas::PaletteRgb(model::kGreen));
    };
    const std::vector<Action> first{line(50, model::kBlue), line(150, model::kBlue),
                                    line(250, model::kRed)};
    std::vector<Redraw> redraws;
    for (int i = 0; i < 6; ++i) {
        std::vector<Action> actions = first;
        actions.push_back(line(350, i == 1 ? model::kRed : model::kBlue));
        if (i == 2) actions.insert(actions.begin() + 1, written);
        redraws.push_back({actions});
    }
    return redraws;
}

// Neighbouring figures in a random walk: P mostly, A, B and the radius
// sometimes, options and reads now and then.
std::vector<Redraw> RandomWalk() {
    std::mt19937_64 random(14);
    const auto below = [&random](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(random);
    };
    double p = 120;
    double a = 220;
    double b = 320;
    float radius = 274;
    MarkOptions options{true, true};
    std::vector<Redraw> redraws;
    for (int i = 0; i < 200; ++i) {
        switch (below(10)) {
            case 0:
                a += below(7) - 3;
                break;
            case 1:
                b += below(7) - 3;
                break;
            case 2:
                radius = static_cast<float>(75 + below(200));
                break;
            case 3:
                options = {below(2) == 0, below(2) == 0};
                break;
            default:
                p += below(9) - 4;
        }
        std::vector<Action> actions{Marks(FigureAt(p, a, b, radius), options)};
        if (below(8) == 0) actions.insert(actions.begin() + below(2), Peek);
        if (below(10) == 0) actions.push_back(Memo);
        redraws.push_back({actions, below(40) == 0});
    }
    return redraws;
}

void Apply(const Redraw& redraw, RasterLayer& raster) {
    raster.ClearRaster();
    for (const Action& action : redraw.actions)
        action(raster);
}

struct DragCase {
    const char* name;
    std::vector<Redraw> (*redraws)();
};

class RepeatedRedrawTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(RepeatedRedrawTest, EveryRedrawMatchesANewRaster) {
    const std::vector<Redraw> redraws = GetParam().redraws();
    RasterLayer dragged;
    // The redraws kept as the background, one over the other.
    std::vector<const Redraw*> backgrounds;
    for (std::size_t i = 0; i < redraws.size(); ++i) {
        const std::vector<canvas::Rgb> before = canvas_test::Pixels(dragged);
        static_cast<void>(dragged.TakeChangedBoxes());
        Apply(redraws[i], dragged);

        RasterLayer fresh;
        for (const Redraw* background : backgrounds) {
            Apply(*background, fresh);
            fresh.SnapshotBackground();
        }
        Apply(redraws[i], fresh);
        const std::string fault =
            canvas_test::FirstDifference(dragged, fresh, "a new raster gives");
        ASSERT_TRUE(fault.empty()) << "redraw " << i << ": " << fault;
        const std::string outside = canvas_test::ChangeOutside(before, canvas_test::Pixels(dragged),
                                                               dragged.TakeChangedBoxes());
        ASSERT_TRUE(outside.empty()) << "redraw " << i << ": " << outside;

        if (redraws[i].snapshotAfter) {
            dragged.SnapshotBackground();
            backgrounds.push_back(&redraws[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drags, RepeatedRedrawTest,
    ::testing::Values(DragCase{"p_with_band", DragOfPWithBand},
                      DragCase{"p_without_band", DragOfPWithoutBand}, DragCase{"a", DragOfA},
                      DragCase{"p_then_a_then_p", PThenAThenP},
                      DragCase{"band_switched", BandSwitchedInTheDrag},
                      DragCase{"memo_after_marks", MemoAfterTheMarks},
                      DragCase{"read_in_the_middle", ReadInTheMiddle},
                      DragCase{"snapshot_in_the_drag", SnapshotInTheDrag},
                      DragCase{"pixels_written_in_the_middle", PixelsWrittenInTheMiddle},
                      DragCase{"random_walk", RandomWalk}),
    test_support::RowName());

}  // namespace
