// The raster's costs on the worst figure a drag can reach, each measured
// against ClearRaster, the plain copy of the image that every repaint starts
// with: the largest border fill of the marks, and a whole run of the painter.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "canvas/angle_mark_painter.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"

namespace {

using canvas::RasterLayer;

// The largest radius a handle drag reaches, A and B almost a full turn apart
// so that the sector is nearly the whole disc, and P on the short far arc so
// that every mark is painted.
model::FigureState WidestFigure() {
    model::FigureState state;
    model::SetStartupFigure(state);
    state.radius = 274;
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

void BM_ClearRaster(benchmark::State& bench) {
    RasterLayer raster;
    for (auto _ : bench) {
        raster.ClearRaster();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearRaster)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

// The band's first fill: the radii and the circle of radius - 1 in blue, then
// red from the central seed over the whole sector. The strokes are taken into
// the background, so an untimed clear restores them before every fill.
void BM_LargestFill(benchmark::State& bench) {
    const model::FigureState state = WidestFigure();
    RasterLayer raster;
    const float oX = state.centerX;
    const float oY = state.centerY;
    raster.StrokeLine(oX, oY, static_cast<float>(state.aX), static_cast<float>(state.aY),
                      model::kBlue);
    raster.StrokeLine(oX, oY, static_cast<float>(state.bX), static_cast<float>(state.bY),
                      model::kBlue);
    raster.StrokeCircle(oX, oY, state.radius - 1.0F, model::kBlue);
    raster.SnapshotBackground();
    const double towardsArc = model::DegreesToRadians(model::ArcMidAngle(state));
    const auto seedX = static_cast<std::int32_t>(std::nearbyint(oX + 10 * std::cos(towardsArc)));
    const auto seedY = static_cast<std::int32_t>(std::nearbyint(oY - 10 * std::sin(towardsArc)));

    for (auto _ : bench) {
        bench.PauseTiming();
        raster.ClearRaster();
        bench.ResumeTiming();
        raster.FillToBorder(seedX, seedY, model::kBlue, model::kRed);
        benchmark::ClobberMemory();
    }
    int filled = 0;
    for (int y = 0; y < canvas::kRasterHeight; ++y) {
        for (int x = 0; x < canvas::kRasterWidth; ++x) {
            filled += raster.pixel(x, y) == canvas::PaletteRgb(model::kRed) ? 1 : 0;
        }
    }
    bench.counters["pixels"] = filled;
}
BENCHMARK(BM_LargestFill)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

// The whole painter with the band on, on a raster cleared before every run;
// the clear itself is not timed.
void BM_DrawAngleMarks(benchmark::State& bench) {
    const model::FigureState state = WidestFigure();
    RasterLayer raster;
    for (auto _ : bench) {
        bench.PauseTiming();
        raster.ClearRaster();
        bench.ResumeTiming();
        benchmark::DoNotOptimize(DrawAngleMarks(state, raster, {true, true}));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAngleMarks)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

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

    void PrintSummary() const {
        const auto clear = seconds_.find("BM_ClearRaster");
        const auto fill = seconds_.find("BM_LargestFill");
        const auto painter = seconds_.find("BM_DrawAngleMarks");
        if (clear == seconds_.end() || fill == seconds_.end() || painter == seconds_.end()) return;
        std::printf("summary: fill = %.1f x clear, painter = %.1f x clear (clear %.1f us)\n",
                    fill->second / clear->second, painter->second / clear->second,
                    clear->second * 1e6);
    }

  private:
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
