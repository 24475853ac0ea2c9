// Where the painter seeds its fills and how far its guide segments reach,
// read from the raster. A fill from any pixel of a region paints the same
// region, so a seed shows only where it lands: each row walls the expected
// seed pixel in with border-coloured pixels. A fill seeded there paints that
// one pixel; a seed one pixel off lands on the wall and paints nothing, and a
// seed further off fills the sector around the wall.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "canvas/angle_mark_painter.h"
#include "model/angle_readouts.h"
#include "raster_inspection.h"
#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"

namespace {

using canvas::RasterLayer;
using canvas_test::Rgb;
using test_support::FigureAt;

enum class Mark { kCentral, kInscribed };

struct SeedRow {
    const char* name;
    Mark mark;
    double p;
    double a;
    double b;
    // P moved off its placed position, to put the seed on a half pixel.
    std::optional<double> pX;
    std::optional<double> pY;
    int seedX;
    int seedY;
};

void SetPixel(RasterLayer& raster, int x, int y, model::PaletteIndex colour) {
    raster.StrokeLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x),
                      static_cast<float>(y), colour);
}

// The eight pixels around (x, y) in the border colour, (x, y) itself white.
void WallIn(RasterLayer& raster, int x, int y, model::PaletteIndex border) {
    raster.SetDrawWidth(1);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) SetPixel(raster, x + dx, y + dy, border);
        }
    }
    ASSERT_EQ(canvas_test::CountPixels(raster, border), 8);
    ASSERT_EQ(raster.pixel(x, y), Rgb(model::kWhite));
}

class PainterSeedTest : public testing::TestWithParam<SeedRow> {};

TEST_P(PainterSeedTest, FillStartsOnTheExpectedPixel) {
    const SeedRow& row = GetParam();
    model::FigureState state = FigureAt(row.p, row.a, row.b, 250);
    if (row.pX) state.pX = *row.pX;
    if (row.pY) state.pY = *row.pY;
    const bool central = row.mark == Mark::kCentral;
    const model::PaletteIndex colour = central ? model::kBlue : model::kRed;
    // A pixel of the sector clear of the wall, along the seed's direction.
    const double direction =
        3.14 * (central ? model::ArcMidAngle(state) : model::InscribedMarkAngle(state)) / 180;
    const double fromX = central ? state.centerX : state.pX;
    const double fromY = central ? state.centerY : state.pY;
    const double clear = central ? 22 : 26;
    const int sectorX = static_cast<int>(std::lround(fromX + clear * std::cos(direction)));
    const int sectorY = static_cast<int>(std::lround(fromY - clear * std::sin(direction)));

    RasterLayer raster;
    WallIn(raster, row.seedX, row.seedY, colour);
    canvas::DrawAngleMarks(state, raster, {});

    EXPECT_EQ(raster.pixel(row.seedX, row.seedY), Rgb(colour)) << "the fill did not start there";
    EXPECT_EQ(raster.pixel(sectorX, sectorY), Rgb(model::kWhite))
        << "the fill started outside the wall";
}

// The start-up seeds are the figure's own; the other rows' seeds are the
// pixels 10 from O along the arc's mid angle or 20 from P along the inscribed
// mark's angle, rounded to the nearest pixel, halves to the even one.
INSTANTIATE_TEST_SUITE_P(
    Seeds, PainterSeedTest,
    testing::Values(
        SeedRow{"startup_central_10_px_below_o", Mark::kCentral, 110, 220, 320, {}, {}, 425, 335},
        SeedRow{
            "startup_inscribed_20_px_from_p", Mark::kInscribed, 110, 220, 320, {}, {}, 343, 110},
        // The bisector points along 0 degrees exactly, so the seed lies at
        // (pX + 20, pY): 320.5 and 108.5 go to the even 320 and 108.
        SeedRow{"inscribed_halves_go_to_even", Mark::kInscribed, 120, 10, 110, 300.5, 108.5, 320,
                108},
        // 425 + 10 cos(m * 3.14 / 180) is exactly 424.5 here.
        SeedRow{"central_half_goes_to_even",
                Mark::kCentral,
                270,
                52.913086957999994,
                132.913086958,
                {},
                {},
                424,
                315},
        // With pi in place of 3.14 these seeds fall on the neighbouring pixel.
        SeedRow{
            "inscribed_converts_with_314", Mark::kInscribed, 257.1, 331.6, 142.2, {}, {}, 377, 550},
        SeedRow{"central_converts_with_314", Mark::kCentral, 71, 192.5, 294.1, {}, {}, 420, 334}),
    test_support::RowName());

// The white repaint of each guide segment cuts through what the raster holds
// from 100 px above P to 100 px below it, beyond P on the far side as well.
TEST(PainterGuideSegments, ReachAHundredPixelsAboveAndBelowP) {
    // P on the left at the height of O, with steep chords, so that every end
    // lies on the raster.
    const model::FigureState state = FigureAt(180, 250, 110, 250);
    RasterLayer raster;
    raster.FillToBorder(0, 0, model::kBlue, model::kGreen);  // green wherever the cut is not
    canvas::DrawAngleMarks(state, raster, {});

    const auto whiteNear = [&](double x, int y, int reach) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (raster.pixel(static_cast<int>(std::lround(x)) + dx, y) == Rgb(model::kWhite)) {
                return true;
            }
        }
        return false;
    };
    for (const model::Point other :
         {model::Point{state.aX, state.aY}, model::Point{state.bX, state.bY}}) {
        const double q = ((other.x - state.pX) * 100) / (other.y - state.pY);
        for (const int sign : {-1, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "towards (" << other.x << ", " << other.y << "), side " << sign);
            const auto xAt = [&](double dy) { return state.pX + q * dy / 100; };
            const int inside = static_cast<int>(std::lround(state.pY + sign * 95.0));
            const int beyond = static_cast<int>(std::lround(state.pY + sign * 106.0));
            EXPECT_TRUE(whiteNear(xAt(inside - state.pY), inside, 2));
            EXPECT_FALSE(whiteNear(xAt(beyond - state.pY), beyond, 3));
        }
    }
}

}  // namespace
