// One drag step of P as the user causes it: a mouse move delivered to the
// drawing surface, the model step, the repaint of the raster with the arc band
// on at the largest radius, and the widget's repaint of what changed. On an X
// server (QT_QPA_PLATFORM=xcb, as bench/on_x_server.sh runs it) each step also
// waits until the server has taken the new pixels.

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <cstdlib>

#include "model/figure_state.h"
#include "ui/main_window.h"

namespace {

void SendMouse(QWidget* surface, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, surface->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    long count = 0;
};

// A round trip to the X server: every request sent before it, the pushed
// pixels included, has been carried out when it returns.
void WaitForXServer() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

QPointF OnCircle(const model::FigureState& state, double angle) {
    const model::Point point = model::PlacePoint(state, angle);
    return {point.x, point.y};
}

void BM_DragStepOfP(benchmark::State& bench) {
    ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    QWidget* surface = window.drawingArea()->surface();
    PaintCounter paints;
    surface->installEventFilter(&paints);
    window.panel().widget<QCheckBox>("arcBandBox")->click();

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
        QCoreApplication::processEvents();
        WaitForXServer();
    }
    SendMouse(surface, QEvent::MouseButtonRelease, grab, Qt::NoButton);
    bench.SetLabel(QStringLiteral("%1, scale %2")
                       .arg(QGuiApplication::platformName())
                       .arg(window.devicePixelRatioF())
                       .toStdString());
    bench.counters["paints_per_step"] = static_cast<double>(paints.count) / bench.iterations();
    bench.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DragStepOfP)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
