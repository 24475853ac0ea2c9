// The painter against the plain sequence of its raster operations: whatever
// shortcut the painter takes, every pixel and the readout decision must come
// out as the operations one by one would leave them, on a white raster and
// on one that already holds memo strokes or the marks of an earlier position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/angle_mark_painter.h"
#include "canvas/raster_layer.h"
#include "model/figure_state.h"
#include "model/pointer_drag.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/canvas/step_by_step_painter.h"
#include "tests/support/radius_limits.h"
#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"
#include "tests/support/turns.h"

namespace {

using canvas::MarkOptions;
using canvas::RasterLayer;
using canvas_test::DrawAngleMarksStepByStep;
using canvas_test::SeedShift;

struct Figure {
    double p;
    double a;
    double b;
    float radius = 250;
    int turnsA = 0;
    int turnsB = 0;
};

model::FigureState Place(const Figure& f) {
    model::FigureState state = test_support::FigureAt(f.p, f.a, f.b, f.radius);
    state.turnsA = f.turnsA;
    state.turnsB = f.turnsB;
    return state;
}

std::string Describe(const model::FigureState& s, MarkOptions options) {
    std::ostringstream text;
    text.precision(17);
    text << "P " << s.angleP << ", A " << s.angleA << ", B " << s.angleB << ", radius " << s.radius
         << ", turns " << s.turnsA << "/" << s.turnsB << ", band " << options.arcBand
         << ", readout ticked " << options.inscribedReadout;
    return text.str();
}

using Prepare = std::function<void(RasterLayer&)>;

// Runs the painter and the steps on two rasters prepared alike. Returns an
// empty text, or where they part. The two rasters live on from one figure to
// the next, so that thousands of figures do not cost thousands of new images.
std::string Compare(const model::FigureState& state, MarkOptions options, const Prepare& prepare,
                    SeedShift shift = {}) {
    static RasterLayer painted;
    static RasterLayer stepped;
    for (RasterLayer* raster : {&painted, &stepped}) {
        raster->SetDrawWidth(1);
        raster->ClearRaster();
        prepare(*raster);
    }
    const canvas::ReadoutVisibility fast = canvas::DrawAngleMarks(state, painted, options);
    const canvas::ReadoutVisibility plain =
        DrawAngleMarksStepByStep(state, stepped, options, shift);
    if (fast != plain) return "readout differs: " + Describe(state, options);
    if (painted.drawWidth() != stepped.drawWidth()) return "width differs";
    const std::string fault = canvas_test::FirstDifference(painted, stepped, "the steps give");
    if (!fault.empty()) return fault + ": " + Describe(state, options);
    return {};
}

void White(RasterLayer&) {}

// Memo strokes in every colour across the sectors, the band and the circles:
// blue ones wall fills off, the others are filled over.
void MemoStrokes(RasterLayer& r) {
    r.StrokeLine(150, 475, 700, 475, model::kBlue);
    r.StrokeLine(300, 180, 560, 460, model::kBlue);
    r.StrokeLine(395, 345, 455, 345, model::kBlue);
    r.StrokeLine(418, 340, 432, 300, model::kRed);
    r.StrokeLine(250, 90, 420, 130, model::kRed);
    r.SetDrawWidth(6);
    r.StrokeLine(120, 300, 720, 330, model::kGreen);
    r.StrokeLine(600, 100, 640, 580, model::kWhite);
    r.SetDrawWidth(3);
    r.StrokeLine(160, 520, 260, 560, model::kBlue);
}

// The marks of another position left on the raster, as a drag with the
// raster kept leaves them.
void EarlierMarks(RasterLayer& r) {
    canvas::DrawAngleMarks(Place({150, 200, 300, 260}), r, {true, true});
    canvas::DrawAngleMarks(Place({20, 60, 330, 180}), r, {false, true});
}

struct RasterCase {
    const char* name;
    Prepare prepare;
};

const RasterCase kRasters[] = {
    {"white", White}, {"memo_strokes", MemoStrokes}, {"earlier_marks", EarlierMarks}};

TEST(PainterReferenceTest, StartupFigureMatchesTheSteps) {
    const model::FigureState state = test_support::StartupFigure();
    for (const bool band : {false, true}) {
        for (const bool readout : {false, true}) {
            const std::string fault = Compare(state, {band, readout}, White);
            EXPECT_TRUE(fault.empty()) << fault;
        }
    }
}

// A drag repaints on one raster hundreds of times, so the fill's marks come
// round again and again; the painter keeps matching on every run. P leaves
// the far arc on every third run, so that each fill of the band meets the
// turn of the marks in its turn.
TEST(PainterReferenceTest, MatchesTheStepsRunAfterRunOnOneRaster) {
    for (int run = 0; run < 300; ++run) {
        const double p = run % 3 == 0 ? 270 : 110.0 + run % 7;
        const model::FigureState state = Place({p, 220, 320, 274});
        const std::string fault = Compare(state, {true, true}, White);
        ASSERT_TRUE(fault.empty()) << "run " << run << ": " << fault;
    }
}

struct GridCase {
    const char* name;
    Figure figure;
};

class PainterGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(PainterGridTest, MatchesTheStepsOnEveryRaster) {
    const model::FigureState state = Place(GetParam().figure);
    for (const RasterCase& raster : kRasters) {
        for (const bool band : {false, true}) {
            const std::string fault = Compare(state, {band, true}, raster.prepare);
            EXPECT_TRUE(fault.empty()) << raster.name << ": " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PainterGridTest,
    ::testing::Values(
        GridCase{"startup", {110, 220, 320}}, GridCase{"a_equals_b_seed_beside", {110, 220, 220}},
        GridCase{"a_equals_b_seed_on_the_line", {110, 2, 2}}, GridCase{"p_on_a", {220, 220, 320}},
        GridCase{"p_on_b", {320, 220, 320}}, GridCase{"p_on_the_measured_arc", {270, 220, 320}},
        GridCase{"arc_across_zero", {180, 330, 30}}, GridCase{"far_arc_across_zero", {0.5, 1, 359}},
        GridCase{"b_behind_a", {75, 100, 50}}, GridCase{"narrow_sector", {280, 100, 101.5}},
        GridCase{"narrow_sector_across_zero", {180, 359.2, 0.7}},
        GridCase{"counter_of_a", {110, 220, 320, 250, 1, 0}},
        GridCase{"counter_of_b", {110, 220, 320, 250, 0, -1}},
        GridCase{"both_counters", {40, 300, 60, 250, 1, 1}},
        GridCase{"smallest_radius", {110, 220, 320, model::kRadiusLowerLimit}},
        GridCase{"smallest_radius_wide_arc", {0.5, 1, 359, model::kRadiusLowerLimit}},
        GridCase{"largest_drag_radius", {0.5, 1, 359, test_support::LargestWholeRadius()}},
        GridCase{"largest_radius", {110, 220, 320, model::kRadiusUpperLimit}},
        GridCase{"level_chord_pa", {160, 20, 100}},
        GridCase{"nearly_full_circle_with_counter", {200, 10, 5, 275, 0, 1}}),
    test_support::RowName());

// --- The band's six operations taken together ---

struct BandCase {
    const char* name;
    float cx;
    float cy;
    float outer;
    float inner;
    std::int32_t seedX;
    std::int32_t seedY;
    std::int16_t width;
    bool walled = false;
    bool chord = false;
};

// Pairs of short blue walls across the band, at the bottom, the top, the left
// and the right of the circle: between each pair lies a piece of the band that
// the white fill's region touches only across the inner circle, from above,
// below, the right and the left.
void WallsAcrossTheBand(RasterLayer& raster, const BandCase& c) {
    raster.SetDrawWidth(3);
    const float from = c.inner - 7;
    const float to = c.outer + 11;
    for (const float side : {-10.0F, 10.0F}) {
        for (const float sign : {-1.0F, 1.0F}) {
            raster.StrokeLine(c.cx + side, c.cy + sign * from, c.cx + side, c.cy + sign * to,
                              model::kBlue);
            raster.StrokeLine(c.cx + sign * from, c.cy + side, c.cx + sign * to, c.cy + side,
                              model::kBlue);
        }
    }
}

// A thin blue chord across the inner circle near its bottom, whose ends lie
// between the circles: the pocket under it is the red fill's, which reaches
// it round the chord's ends, and not the white fill's.
void ChordShortOfTheOuterCircle(RasterLayer& raster, const BandCase& c) {
    const double below = c.inner - 20;
    const double inside = std::sqrt(c.inner * c.inner - below * below);
    const double outside = std::sqrt(c.outer * c.outer - below * below);
    const auto half = static_cast<float>((inside + outside) / 2);
    const auto y = static_cast<float>(c.cy + below);
    raster.SetDrawWidth(1);
    raster.StrokeLine(c.cx - half, y, c.cx + half, y, model::kBlue);
}

class ArcBandTest : public ::testing::TestWithParam<BandCase> {};

// Wherever the shortcut holds and wherever it does not, the raster ends as
// the six operations one after another leave it.
TEST_P(ArcBandTest, MatchesItsSixOperations) {
    const BandCase& c = GetParam();
    for (const RasterCase& before : kRasters) {
        RasterLayer together;
        RasterLayer oneByOne;
        for (RasterLayer* raster : {&together, &oneByOne}) {
            before.prepare(*raster);
            raster->StrokeLine(425, 325, 700, 80, model::kBlue);
            raster->StrokeLine(425, 325, 150, 90, model::kBlue);
            if (c.walled) WallsAcrossTheBand(*raster, c);
            if (c.chord) ChordShortOfTheOuterCircle(*raster, c);
            raster->SetDrawWidth(c.width);
        }
        together.PaintArcBand(c.cx, c.cy, c.outer, c.inner, c.seedX, c.seedY);
        canvas_test::PaintArcBandStepByStep(oneByOne, c.cx, c.cy, c.outer, c.inner, c.seedX,
                                            c.seedY);
        EXPECT_TRUE(canvas_test::Pixels(together) == canvas_test::Pixels(oneByOne)) << before.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ArcBandTest,
    ::testing::Values(BandCase{"figure", 425, 325, 273, 266, 425, 335, 1},
                      BandCase{"seed_on_a_side", 425, 325, 273, 266, 425, 325, 1},
                      BandCase{"inner_circle_over_the_top_edge", 425, 200, 273, 266, 425, 210, 1},
                      BandCase{"seed_outside_both_circles", 425, 325, 273, 266, 425, 625, 1},
                      BandCase{"seed_between_the_circles", 425, 325, 273, 266, 425, 595, 1},
                      BandCase{"circles_too_close", 425, 325, 267, 266, 425, 335, 1},
                      BandCase{"outer_inside_inner", 425, 325, 150, 200, 425, 335, 1},
                      BandCase{"small_band", 300.4F, 400.6F, 40, 33, 310, 405, 1},
                      BandCase{"wide_strokes", 425, 325, 273, 266, 425, 335, 3},
                      // Clear of the radii above, so that the seed's region
                      // reaches the walls on all four sides.
                      BandCase{"walls_on_every_side", 250.4F, 420.6F, 150, 143, 255, 425, 1, true},
                      BandCase{"chord_short_of_the_outer_circle", 425, 325, 273, 266, 425, 335, 1,
                               false, true}),
    test_support::RowName());

// --- Random figures ---

constexpr int kFiguresPerBlock = 1000;
constexpr int kBlocks = 10;

class RandomFigures {
  public:
    explicit RandomFigures(std::uint64_t seed) : random_(seed) {}

    // Any radius the handle allows, any angles; often A and B only a few
    // degrees apart, or equal, and P on A or on B.
    model::FigureState Next() {
        Figure f{};
        const double lower = model::kRadiusLowerLimit;
        const double upper = model::kRadiusUpperLimit;
        const double edges[] = {lower, lower + 0.5, test_support::LargestWholeRadius(), upper};
        f.radius = static_cast<float>(Below(5) == 0 ? edges[Below(4)] : Uniform(lower, upper));
        f.a = Uniform(0, 360);
        switch (Below(6)) {
            case 0:
            case 1:
                f.b = test_support::Reduced(f.a + Uniform(-4, 4));
                break;
            case 2:
                f.b = f.a;
                break;
            default:
                f.b = Uniform(0, 360);
        }
        switch (Below(8)) {
            case 0:
                f.p = f.a;
                break;
            case 1:
                f.p = f.b;
                break;
            default:
                f.p = Uniform(0, 360);
        }
        const int turns[] = {-1, 0, 0, 0, 1};
        f.turnsA = turns[Below(5)];
        f.turnsB = turns[Below(5)];
        return Place(f);
    }

    MarkOptions Options() { return {Below(4) != 0, Below(2) == 0}; }

    // Mostly white; now and then strokes, or the marks of another figure.
    Prepare Raster() {
        switch (Below(5)) {
            case 0:
                return MemoStrokes;
            case 1: {
                const model::FigureState earlier = Next();
                const MarkOptions options = Options();
                return [earlier, options](RasterLayer& r) {
                    canvas::DrawAngleMarks(earlier, r, options);
                };
            }
            default:
                return White;
        }
    }

  private:
    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random_);
    }
    std::uint64_t Below(std::uint64_t bound) {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random_);
    }

    std::mt19937_64 random_;
};

class PainterRandomTest : public ::testing::TestWithParam<int> {};

TEST_P(PainterRandomTest, MatchesTheSteps) {
    RandomFigures figures(static_cast<std::uint64_t>(GetParam()));
    for (int i = 0; i < kFiguresPerBlock; ++i) {
        const model::FigureState state = figures.Next();
        const MarkOptions options = figures.Options();
        const Prepare prepare = figures.Raster();
        const std::string fault = Compare(state, options, prepare);
        ASSERT_TRUE(fault.empty()) << "figure " << i << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, PainterRandomTest, ::testing::Range(0, kBlocks));

// --- The comparison notices a seed one pixel off ---

struct ShiftCase {
    const char* name;
    SeedShift shift;
};

class SeedShiftTest : public ::testing::TestWithParam<ShiftCase> {};

// Narrow sectors, where one pixel takes a seed onto a side of its sector or
// across it: the steps with the seed moved must part from the painter there.
TEST_P(SeedShiftTest, ComparisonNoticesTheMovedSeed) {
    std::mt19937_64 random(GetParam().shift.centralX + 10 * GetParam().shift.inscribedY + 100);
    std::uniform_real_distribution<double> angle(0, 360);
    std::uniform_real_distribution<double> gap(0.3, 3);
    bool noticed = false;
    for (int i = 0; i < 200 && !noticed; ++i) {
        const double a = angle(random);
        const double b = std::fmod(a + gap(random), 360.0);
        const double p = std::fmod(a + 180, 360.0);  // on the far arc
        const model::FigureState state = Place({p, a, b, 250});
        noticed = !Compare(state, {true, true}, White, GetParam().shift).empty();
    }
    EXPECT_TRUE(noticed);
}

INSTANTIATE_TEST_SUITE_P(Shifts, SeedShiftTest,
                         ::testing::Values(ShiftCase{"central_right", {1, 0, 0, 0}},
                                           ShiftCase{"central_up", {0, -1, 0, 0}},
                                           ShiftCase{"inscribed_left", {0, 0, -1, 0}},
                                           ShiftCase{"inscribed_down", {0, 0, 0, 1}}),
                         test_support::RowName());

}  // namespace
