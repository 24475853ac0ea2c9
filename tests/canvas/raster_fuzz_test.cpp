// Seeded random sequences of raster operations with hostile arguments: any
// float a caller could pass (NaN, infinities, 1e18, denormals, the largest
// float), any draw width, fill seeds anywhere. After every operation the raster
// must hold only palette colours, a stroke may change pixels only to its own
// colour, and a fill must repaint exactly the region that a plain breadth-first
// walk over 4-neighbours finds on a copy of the raster taken just before it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/raster_layer.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/canvas/reference_fill.h"

namespace {

using canvas::kRasterHeight;
using canvas::kRasterWidth;
using canvas::RasterLayer;
using canvas::Rgb;

// Strokes, borders and fills all draw from these four, independently of each other, so a border
// and its fill come out the same colour about one time in four.
constexpr model::PaletteIndex kColours[] = {model::kBlue, model::kGreen, model::kRed,
                                            model::kWhite};
// The cast comes before the product, so the multiplication is done in std::size_t. Pixels are
// indexed row by row: index kRasterWidth + 1 is pixel (1, 1).
constexpr std::size_t kPixelCount = static_cast<std::size_t>(kRasterWidth) * kRasterHeight;

// Inputs per block and the largest sequence. Each block is its own ctest
// case, so the blocks run side by side.
constexpr int kInputsPerBlock = 150;
constexpr int kBlocks = 8;
constexpr int kMaxOperations = 40;

// All values come from one generator, and each draw advances it. The order of calls is therefore
// part of the input: an added, dropped or swapped draw changes everything that follows for the
// same seed.
class HostileArguments {
  public:
    explicit HostileArguments(std::uint64_t seed) : random_(seed) {}

    // Serves x and y alike. Out of eight draws, on average one is a special value, one lies
    // anywhere within 1e5 of zero, one sits at an edge, and five fall on or near the raster. The
    // last range uses the width for y too, so y values can land well below the bottom edge.
    float Coordinate() {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        constexpr float kMax = std::numeric_limits<float>::max();
        constexpr float kSpecial[] = {std::numeric_limits<float>::quiet_NaN(),
                                      kInf,
                                      -kInf,
                                      1e18F,
                                      -1e18F,
                                      kMax,
                                      -kMax,
                                      std::numeric_limits<float>::denorm_min(),
                                      std::numeric_limits<float>::min(),
                                      -1e-30F,
                                      0.0F,
                                      -0.0F,
                                      65536.5F,
                                      -2147483648.0F,
                                      2147483648.0F};
        switch (Below(8)) {
            case 0:
                return kSpecial[Below(std::size(kSpecial))];
            case 1:
                return Uniform(-1e5, 1e5);
            // For example 873 + 1 + 0.5 gives 874.5, and -1 - 1 + 0 gives -2.
            case 2:
                // On and next to the edges, whole and half pixels.
                return static_cast<float>(Pick({-1, 0, 873, 874, 625, 626}) + Pick({-1, 0, 1}) +
                                          0.5 * Below(2));
            default:
                return Uniform(-60, kRasterWidth + 60);
        }
    }

    // One draw in four goes through Coordinate(), so negative, infinite and NaN radii occur as
    // well.
    float Radius() {
        if (Below(4) == 0) return Coordinate();
        return Uniform(0, 400);
    }

    // Stays within 1 to 32767, the largest std::int16_t: 1 + Below(32767) is at most 1 + 32766.
    // Zero and negative widths are not generated.
    std::int16_t Width() {
        switch (Below(4)) {
            case 0:
                return static_cast<std::int16_t>(1 + Below(32767));
            case 1:
                return 32767;
            default:
                return static_cast<std::int16_t>(1 + Below(40));
        }
    }

    // For an axis of `size` pixels, valid positions are 0 to size - 1. The first case picks only
    // values outside that range, the second takes any 32-bit value, and the remaining four in six
    // start on the raster.
    std::int32_t Seed(int size) {
        switch (Below(6)) {
            case 0:
                return static_cast<std::int32_t>(
                    Pick({std::numeric_limits<std::int32_t>::min(), -1, size, size + 1,
                          std::numeric_limits<std::int32_t>::max()}));
            case 1:
                return static_cast<std::int32_t>(random_());
            default:
                return static_cast<std::int32_t>(Below(static_cast<std::uint64_t>(size)));
        }
    }

    model::PaletteIndex Colour() { return kColours[Below(std::size(kColours))]; }

    // Gives 0 to bound - 1, both included. The bound must be at least 1, since 0 - 1 would wrap
    // round to the largest 64-bit value.
    std::uint64_t Below(std::uint64_t bound) {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random_);
    }

  private:
    // The draw is made in double and then rounded to float, so a value just under hi can come back
    // as hi itself.
    float Uniform(double lo, double hi) {
        return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(random_));
    }
    // The list must not be empty, because Below needs a bound of at least 1.
    std::int64_t Pick(std::initializer_list<std::int64_t> values) {
        return values.begin()[Below(values.size())];
    }

    std::mt19937_64 random_;
};

// Runs one input: a sequence of operations on a fresh raster. Returns an
// empty text, or what went wrong and after which operation.
std::string RunInput(std::uint64_t seed) {
    HostileArguments args(seed);
    RasterLayer raster;
    const int operations = 1 + static_cast<int>(args.Below(kMaxOperations));
    // The raster carries over from step to step, so draw width, background and earlier pixels all
    // shape what later operations meet.
    for (int step = 0; step < operations; ++step) {
        std::ostringstream what;
        // Nine significant digits are enough to read a float back exactly, so a reported call can
        // be repeated with the same arguments.
        what.precision(9);
        const std::vector<Rgb> before = canvas_test::Pixels(raster);
        // Strokes set this flag and leave `expected` empty, as they are checked by colour only.
        // Every other operation must fill `expected`, or the comparison below fails.
        bool stroke = false;
        model::PaletteIndex colour = 0;
        std::vector<Rgb> expected;
        switch (args.Below(10)) {
            case 0:
            case 1:
            case 2: {
                colour = args.Colour();
                // Separate variables fix the order of the draws, x before y, which call arguments
                // would not, and let the text show the values passed.
                const float x1 = args.Coordinate(), y1 = args.Coordinate();
                const float x2 = args.Coordinate(), y2 = args.Coordinate();
                what << "StrokeLine(" << x1 << ", " << y1 << ", " << x2 << ", " << y2 << ", "
                     << colour << ") at width " << raster.drawWidth();
                raster.StrokeLine(x1, y1, x2, y2, colour);
                stroke = true;
                break;
            }
            case 3:
            case 4: {
                colour = args.Colour();
                const float cx = args.Coordinate(), cy = args.Coordinate(), r = args.Radius();
                what << "StrokeCircle(" << cx << ", " << cy << ", " << r << ", " << colour
                     << ") at width " << raster.drawWidth();
                raster.StrokeCircle(cx, cy, r, colour);
                stroke = true;
                break;
            }
            case 5:
            case 6: {
                const std::int32_t x = args.Seed(kRasterWidth), y = args.Seed(kRasterHeight);
                const model::PaletteIndex border = args.Colour(), fill = args.Colour();
                what << "FillToBorder(" << x << ", " << y << ", " << border << ", " << fill << ")";
                // The reference works on `before`, so the fill under test cannot influence its own
                // expected result.
                expected = canvas_test::ReferenceFill(before, x, y, canvas::PaletteRgb(border),
                                                      canvas::PaletteRgb(fill));
                raster.FillToBorder(x, y, border, fill);
                break;
            }
            case 7:
            case 8: {
                const std::int16_t width = args.Width();
                what << "SetDrawWidth(" << width << ")";
                raster.SetDrawWidth(width);
                // Changing the width must leave every pixel as it was.
                expected = before;
                break;
            }
            default:
                // Now and then the current picture becomes the background, or
                // the raster goes back to it.
                if (args.Below(2) == 0) {
                    what << "SnapshotBackground()";
                    raster.SnapshotBackground();
                    expected = before;
                } else {
                    what << "ClearRaster()";
                    raster.ClearRaster();
                    // The expected picture is read from the raster's own background, so this
                    // checks that the visible pixels equal it after the clear.
                    expected.assign(raster.background(), raster.background() + kPixelCount);
                }
                break;
        }
        const std::vector<Rgb> after = canvas_test::Pixels(raster);
        const auto fault = [&](const std::string& text) {
            return "seed " + std::to_string(seed) + ", operation " + std::to_string(step) + " " +
                   what.str() + ": " + text;
        };
        if (stroke) {
            const Rgb painted = canvas::PaletteRgb(colour);
            for (std::size_t i = 0; i < kPixelCount; ++i) {
                // A stroke that changes nothing passes, as one lying wholly off the raster may.
                if (after[i] != before[i] && after[i] != painted) {
                    return fault("pixel " + std::to_string(i) + " changed to another colour");
                }
            }
        } else if (after != expected) {
            // The vectors are already known to differ, so with equal lengths the search stops at
            // the first differing pixel without a bounds test.
            std::size_t i = 0;
            while (after[i] == expected[i])
                ++i;
            return fault("pixel (" + std::to_string(i % kRasterWidth) + ", " +
                         std::to_string(i / kRasterWidth) + ") differs from the reference");
        }
        if (!canvas_test::OnlyPaletteColours(after.data(), after.size()))
            return fault("a pixel is not a palette colour");
        // The window repaints only the changed boxes: every changed pixel is
        // in one.
        const std::string outside =
            canvas_test::ChangeOutside(before, after, raster.TakeChangedBoxes());
        if (!outside.empty()) return fault(outside);
    }
    return {};
}

class RasterFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(RasterFuzzTest, SurvivesHostileSequences) {
    const int block = GetParam();
    for (int input = 0; input < kInputsPerBlock; ++input) {
        // Gives each input its own seed: block 3, input 7 is 3 * 150 + 7 = 457, and the eight
        // blocks cover 0 to 1199 without overlap. The seed in a failure text can be passed to
        // RunInput alone.
        const auto seed = static_cast<std::uint64_t>(block) * kInputsPerBlock + input;
        const std::string fault = RunInput(seed);
        // Ends the block at its first failing input; the other blocks still run.
        ASSERT_TRUE(fault.empty()) << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RasterFuzzTest, ::testing::Range(0, kBlocks));

}  // namespace
