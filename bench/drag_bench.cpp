// One drag step of P as the user causes it: a mouse move delivered to the
// drawing surface, the model step, the repaint of the raster with the arc band
// on at the largest radius, and the widget's repaint of the surface.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "model/figure_state.h"
#include "ui/main_window.h"

namespace {

void SendMouse(QWidget* surface, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, surface->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

QPointF OnCircle(const model::FigureState& state, double angle) {
    const model::Point point = model::PlacePoint(state, angle);
    return {point.x, point.y};
}

void BM_DragStepOfP(benchmark::State& bench) {
    ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    QWidget* surface = window.gamen()->surface();
    window.panel().Check5->SetValue(1);

    // Radius 274: the handle dragged to its last accepted position.
    SendMouse(surface, QEvent::MouseButtonPress, QPointF(675, 75), Qt::LeftButton);
    SendMouse(surface, QEvent::MouseMove, QPointF(699, 75), Qt::LeftButton);
    SendMouse(surface, QEvent::MouseButtonRelease, QPointF(699, 75), Qt::NoButton);
    const model::FigureState& state = window.figure();
    if (state.radius != 274) bench.SkipWithError("radius handle did not reach 274");

    const QPointF grab(state.pX, state.pY);
    SendMouse(surface, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    // P swings back and forth over the far arc, so every step paints all marks.
    double angle = 110;
    double step = 1;
    for (auto _ : bench) {
        angle += step;
        if (angle > 200 || angle < 20) step = -step;
        SendMouse(surface, QEvent::MouseMove, OnCircle(state, angle), Qt::LeftButton);
        surface->repaint();
    }
    SendMouse(surface, QEvent::MouseButtonRelease, grab, Qt::NoButton);
    bench.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DragStepOfP)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
