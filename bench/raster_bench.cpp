// The raster's costs on the worst figure a drag can reach, each measured
// against a plain copy of the whole image, what a repaint costs at least
// when it starts from a full clear: the largest border fill of the marks,
// and a whole run of the painter.
// Beside each, the same work done the way a programmer would do it without
// this raster: a plain span fill and the tests' reference fill on the same
// pixels, and QPainter drawing the same marks into a QImage.

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "canvas/angle_mark_painter.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"
#include "plain_span_fill.h"
#include "qpainter_marks.h"
#include "tests/canvas/reference_fill.h"
#include "tests/support/radius_limits.h"

namespace {

using canvas::RasterLayer;

// The largest radius a handle drag reaches, A and B almost a full turn apart
// so that the sector is nearly the whole disc, and P on the short far arc so
// that every mark is painted.
model::FigureState WidestFigure() {
    model::FigureState state;
    model::SetStartupFigure(state);
    state.radius = test_support::LargestWholeRadius();
    state.angleA = 1;
    state.angleB = 359;
    state.angleP = 0.5;
    model::PlaceAllPoints(state);
    return state;
}

// Each figure is the median of several runs, so that one disturbed run does
// not move the ratios.
void Repeated(benchmark::internal::Benchmark* bench) {
    bench->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_PlainCopy(benchmark::State& bench) {
    const std::vector<canvas::Rgb> from(canvas::kRasterWidth * canvas::kRasterHeight);
    std::vector<canvas::Rgb> to(from.size());
    for (auto _ : bench) {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

// The band's first fill: the radii and the circle of radius - 1 in blue, then
// red from the central seed over the whole sector. The strokes are taken into
// the background, so an untimed clear restores them before every fill.
struct LargestFill {
    LargestFill() {
        const model::FigureState state = WidestFigure();
        const float oX = state.centerX;
        const float oY = state.centerY;
        raster.StrokeLine(oX, oY, static_cast<float>(state.aX), static_cast<float>(state.aY),
                          model::kBlue);
        raster.StrokeLine(oX, oY, static_cast<float>(state.bX), static_cast<float>(state.bY),
                          model::kBlue);
        raster.StrokeCircle(oX, oY, state.radius - 1.0F, model::kBlue);
        raster.SnapshotBackground();
        const double towardsArc = model::DegreesToRadians(model::ArcMidAngle(state));
        seedX = static_cast<std::int32_t>(std::nearbyint(oX + 10 * std::cos(towardsArc)));
        seedY = static_cast<std::int32_t>(std::nearbyint(oY - 10 * std::sin(towardsArc)));
    }

    std::vector<canvas::Rgb> Strokes() const {
        return {raster.background(), raster.background() + kPixelCount};
    }

    static constexpr std::size_t kPixelCount =
        static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight;
    RasterLayer raster;
    std::int32_t seedX = 0;
    std::int32_t seedY = 0;
    const canvas::Rgb blue = canvas::PaletteRgb(model::kBlue);
    const canvas::Rgb red = canvas::PaletteRgb(model::kRed);
};

int CountRed(const canvas::Rgb* pixels) {
    int red = 0;
    for (std::size_t i = 0; i < LargestFill::kPixelCount; ++i)
        red += pixels[i] == canvas::PaletteRgb(model::kRed) ? 1 : 0;
    return red;
}

// The raster paints when its pixels are read, and a redraw that repeats the
// last ones starts from what they left: the runs alternate between two seeds
// of the same region, so that every fill is painted in full, and each run
// reads the pixels.
void BM_LargestFill(benchmark::State& bench) {
    LargestFill fill;
    std::int32_t nudge = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        fill.raster.ClearRaster();
        benchmark::DoNotOptimize(fill.raster.pixels());
        nudge = 1 - nudge;
        bench.ResumeTiming();
        fill.raster.FillToBorder(fill.seedX + nudge, fill.seedY, model::kBlue, model::kRed);
        benchmark::DoNotOptimize(fill.raster.pixels());
        benchmark::ClobberMemory();
    }
    bench.counters["pixels"] = CountRed(fill.raster.pixels());
}
BENCHMARK(BM_LargestFill)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

void BM_PlainSpanFill(benchmark::State& bench) {
    const LargestFill fill;
    const std::vector<canvas::Rgb> strokes = fill.Strokes();
    std::vector<canvas::Rgb> pixels = strokes;
    bench::PlainSpanFill peer;
    for (auto _ : bench) {
        bench.PauseTiming();
        std::copy(strokes.begin(), strokes.end(), pixels.begin());
        bench.ResumeTiming();
        peer.Fill({pixels.data(), canvas::kRasterWidth, canvas::kRasterHeight}, fill.seedX,
                  fill.seedY, fill.blue, fill.red);
        benchmark::ClobberMemory();
    }
    bench.counters["pixels"] = CountRed(pixels.data());
}
BENCHMARK(BM_PlainSpanFill)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

void BM_ReferenceFill(benchmark::State& bench) {
    const LargestFill fill;
    const std::vector<canvas::Rgb> strokes = fill.Strokes();
    std::vector<canvas::Rgb> filled;
    for (auto _ : bench) {
        filled = canvas_test::ReferenceFill(strokes, fill.seedX, fill.seedY, fill.blue, fill.red);
        benchmark::ClobberMemory();
    }
    bench.counters["pixels"] = CountRed(filled.data());
}
BENCHMARK(BM_ReferenceFill)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

// The whole painter with the band on, on a raster cleared before every run;
// the clear itself is not timed. As for the fill, the runs alternate between
// two figures a hair apart (A moved by a thousandth of a degree), so that
// no run starts from the raster of the one before.
void BM_DrawAngleMarks(benchmark::State& bench) {
    model::FigureState figures[2] = {WidestFigure(), WidestFigure()};
    figures[1].angleA += 0.001;
    model::PlaceAllPoints(figures[1]);
    RasterLayer raster;
    int next = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        raster.ClearRaster();
        benchmark::DoNotOptimize(raster.pixels());
        next = 1 - next;
        bench.ResumeTiming();
        benchmark::DoNotOptimize(DrawAngleMarks(figures[next], raster, {true, true}));
        benchmark::DoNotOptimize(raster.pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAngleMarks)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

// The peer of the painter: the same marks through QPainter, on an image
// made white before every run; the fill itself is not timed.
void BM_QPainterMarks(benchmark::State& bench) {
    const model::FigureState state = WidestFigure();
    QImage image(canvas::kRasterWidth, canvas::kRasterHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        bench.PauseTiming();
        image.fill(Qt::white);
        bench.ResumeTiming();
        bench::PaintMarksWithQPainter(state, image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterMarks)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

// Prints the usual table, without colours, and keeps each benchmark's median
// real time per iteration for the summary line.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                seconds_[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    // One line: every figure as a multiple of the copy, the peers beside
    // the raster's own, and the painter as a multiple of its peer.
    void PrintSummary() const {
        const std::optional<double> clear = Seconds("BM_PlainCopy");
        if (!clear) return;
        const auto times = [&](const char* name) {
            const std::optional<double> seconds = Seconds(name);
            return seconds ? *seconds / *clear : std::nan("");
        };
        std::printf(
            "summary: copy %.1f us | largest fill %.2f x copy (plain span fill %.2f x, "
            "reference fill %.1f x) | painter %.2f x copy (QPainter %.2f x): %.2f x QPainter\n",
            *clear * 1e6, times("BM_LargestFill"), times("BM_PlainSpanFill"),
            times("BM_ReferenceFill"), times("BM_DrawAngleMarks"), times("BM_QPainterMarks"),
            times("BM_DrawAngleMarks") / times("BM_QPainterMarks"));
    }

  private:
    std::optional<double> Seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        if (found == seconds_.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
