// One drag step of P as the user causes it: a mouse move delivered to the
// drawing surface, the model step, the repaint of the raster and the widget's
// repaint of what changed. On an X server (QT_QPA_PLATFORM=xcb, as
// bench/on_x_server.sh runs it) each step also waits until the server has
// taken the new pixels.
//
// Beside it, in the same run, two floors: the small floor, the smallest Qt
// widget that does the same kind of work, a point and two short lines moved
// per step with only their boxes repainted; and the fair floor, a plain Qt
// widget that draws what changes on the screen in the drag, the way a
// programmer would without this program's repaint: the marks' image, the
// circle, the two chords and the letter P, with the old and new boxes of the
// chords and the letter repainted. The run ends with each case's time as a
// multiple of both floors', one line each, from the medians when repetitions
// are asked for.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "canvas/overlay_items.h"
#include "canvas/overlay_placement.h"
#include "canvas/redraw_figure.h"
#include "model/figure_state.h"
#include "resident_memory.h"
#include "tests/support/radius_limits.h"
#include "ui/app/main_window.h"
#include "ui/look/fonts.h"
#include "x_server_round_trip.h"

namespace {

void SendMouse(QWidget* surface, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, surface->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

void Drag(QWidget* surface, QPointF from, QPointF to) {
    SendMouse(surface, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(surface, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(surface, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    long count = 0;
};

// P swings back and forth over the far arc, a degree a step, so every step
// moves the chords and repaints the inscribed angle's mark.
class Swing {
  public:
    double Next() {
        angle_ += step_;
        if (angle_ > 200 || angle_ < 20) step_ = -step_;
        return angle_;
    }

  private:
    double angle_ = 110;
    double step_ = 1;
};

QPointF OnCircle(const model::FigureState& state, double angle) {
    const model::Point point = model::PlacePoint(state, angle);
    return {point.x, point.y};
}

void Label(benchmark::State& bench, const QWidget& window) {
    bench.SetLabel(QStringLiteral("%1, scale %2")
                       .arg(QGuiApplication::platformName())
                       .arg(window.devicePixelRatioF())
                       .toStdString());
}

struct ShownWindow {
    ShownWindow() {
        window.show();
        QApplication::processEvents();
        WaitForXServer();
    }
    QWidget* surface() const { return window.drawingArea()->surface(); }
    ui::MainWindow window;
};

// The largest radius, the handle dragged to its last accepted position, with
// the arc band on.
void LargestBand(ShownWindow& shown, benchmark::State& bench) {
    shown.window.panelView().widget<QCheckBox>("arcBandBox")->click();
    const model::FigureState& state = shown.window.figure();
    const float largest = test_support::LargestWholeRadius();
    const QPointF handle(state.handleX, state.handleY);
    Drag(shown.surface(), handle, QPointF(state.centerX + largest, handle.y()));
    if (state.radius != largest) bench.SkipWithError("the radius handle did not reach the largest");
}

// Everything a lesson may leave on the drawing area at once: memo ink, a
// straight line across the circle in every slot and a trace of P in every
// slot.
void FullDrawingArea(ShownWindow& shown) {
    ui::MainWindow& window = shown.window;
    QWidget* surface = shown.surface();
    window.panelView().widget<QPushButton>("memoButton")->click();
    for (int k = 0; k < 6; ++k)
        Drag(surface, QPointF(120 + 40 * k, 520), QPointF(260 + 40 * k, 140));
    window.panelView().widget<QPushButton>("memoButton")->click();
    window.panelView().widget<QPushButton>("lineButton")->click();
    for (int k = 0; k < canvas::kLineSlots; ++k) {
        const double share = k / (canvas::kLineSlots - 1.0);
        Drag(surface, QPointF(60, 80 + 440 * share), QPointF(800, 560 - 360 * share));
    }
    window.panelView().widget<QPushButton>("lineButton")->click();
    const model::FigureState& state = window.figure();
    for (int k = 0; k < canvas::kTraceSlots; ++k) {
        Drag(surface, QPointF(state.pX, state.pY), OnCircle(state, 60 + 30 * k));
        window.panelView().widget<QPushButton>("leaveTraceButton")->click();
    }
}

// Drags P for as long as the benchmark runs.
void DragP(ShownWindow& shown, benchmark::State& bench) {
    QWidget* surface = shown.surface();
    PaintCounter paints;
    surface->installEventFilter(&paints);
    const model::FigureState& state = shown.window.figure();
    const QPointF grab(state.pX, state.pY);
    SendMouse(surface, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    Swing swing;
    for (auto _ : bench) {
        SendMouse(surface, QEvent::MouseMove, OnCircle(state, swing.Next()), Qt::LeftButton);
        QCoreApplication::processEvents();
        WaitForXServer();
    }
    SendMouse(surface, QEvent::MouseButtonRelease, grab, Qt::NoButton);
    Label(bench, shown.window);
    bench.counters["radius"] = state.radius;
    bench.counters["paints_per_step"] = static_cast<double>(paints.count) / bench.iterations();
    bench.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_DragStepStartupFigure(benchmark::State& bench) {
    ShownWindow shown;
    DragP(shown, bench);
}
BENCHMARK(BM_DragStepStartupFigure)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DragStepLargestBand(benchmark::State& bench) {
    ShownWindow shown;
    LargestBand(shown, bench);
    DragP(shown, bench);
}
BENCHMARK(BM_DragStepLargestBand)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DragStepFullDrawingArea(benchmark::State& bench) {
    ShownWindow shown;
    LargestBand(shown, bench);
    FullDrawingArea(shown);
    DragP(shown, bench);
}
BENCHMARK(BM_DragStepFullDrawingArea)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A long lesson's worth of dragging: what the process holds must not grow.
void BM_MemoryOverLongDrag(benchmark::State& bench) {
    ShownWindow shown;
    FullDrawingArea(shown);
    QWidget* surface = shown.surface();
    const model::FigureState& state = shown.window.figure();
    SendMouse(surface, QEvent::MouseButtonPress, QPointF(state.pX, state.pY), Qt::LeftButton);
    Swing swing;
    for (int i = 0; i < 1000; ++i) {
        SendMouse(surface, QEvent::MouseMove, OnCircle(state, swing.Next()), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    WaitForXServer();
    const long before = ResidentKib();
    for (auto _ : bench) {
        SendMouse(surface, QEvent::MouseMove, OnCircle(state, swing.Next()), Qt::LeftButton);
        QCoreApplication::processEvents();
        WaitForXServer();
    }
    Label(bench, shown.window);
    bench.counters["rss_kib"] = static_cast<double>(ResidentKib());
    bench.counters["rss_growth_kib"] = static_cast<double>(ResidentKib() - before);
}
BENCHMARK(BM_MemoryOverLongDrag)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(100000);

// The floor: a plain widget of the surface's size that moves a 4-pixel
// circle and two 40-pixel lines a step, as wide as the chords, and repaints
// only their old and new boxes.
class FloorWidget : public QWidget {
  public:
    FloorWidget() {
        setFixedSize(874, 626);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void MoveTo(QPointF at) {
        update(Box());
        at_ = at;
        update(Box());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& area : event->region())
            painter.fillRect(area, Qt::white);
        painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at_, at_ + QPointF(40, 0));
        painter.drawLine(at_, at_ + QPointF(0, 40));
        painter.setPen(QPen(Qt::blue, 1));
        painter.drawEllipse(at_, 2, 2);
    }

  private:
    QRect Box() const { return QRectF(at_, QSizeF(40, 40)).toAlignedRect().adjusted(-5, -5, 5, 5); }
    QPointF at_{300, 300};
};

// Shows a floor and moves it a step for as long as the benchmark runs, to
// where `moveTo` takes it for each angle of P's swing.
template <class Move>
void RunFloor(benchmark::State& bench, QWidget& floor, Move moveTo) {
    floor.show();
    QApplication::processEvents();
    WaitForXServer();
    Swing swing;
    for (auto _ : bench) {
        moveTo(swing.Next());
        QCoreApplication::processEvents();
        WaitForXServer();
    }
    Label(bench, floor);
    bench.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_Floor(benchmark::State& bench) {
    FloorWidget floor;
    model::FigureState circle;
    model::SetStartupFigure(circle);
    RunFloor(bench, floor, [&](double angle) { floor.MoveTo(OnCircle(circle, angle)); });
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The fair floor: the drawing area's own figure at start-up, drawn with
// plain QPainter calls at every repaint, P dragged as the program's drag
// drags it.
class FairFloorWidget : public QWidget {
  public:
    FairFloorWidget()
        : items_(canvas::BuildOverlayItems()),
          marks_(canvas::kRasterWidth, canvas::kRasterHeight, QImage::Format_RGB32) {
        setFixedSize(canvas::kRasterWidth, canvas::kRasterHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        model::SetStartupFigure(state_);
        canvas::RasterLayer raster;
        canvas::RedrawFigure(state_, raster, items_, {});
        for (int y = 0; y < canvas::kRasterHeight; ++y) {
            std::memcpy(marks_.scanLine(y), raster.pixels() + y * canvas::kRasterWidth,
                        canvas::kRasterWidth * sizeof(canvas::Rgb));
        }
        letterFont_ = ui::LessonFont(items_.letterP.font.face, items_.letterP.font.points,
                                     items_.letterP.font.bold);
    }

    void MoveP(double angle) {
        UpdateMoving();
        state_.angleP = angle;
        model::PlaceAllPoints(state_);
        canvas::PlacePointItems(state_, items_, canvas::FigurePoint::kP);
        UpdateMoving();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Exact colours, as the program's own drawing area paints them.
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.drawImage(0, 0, marks_);
        const canvas::ShapeItem& circle = items_.circle;
        painter.setPen(QPen(Qt::black, circle.borderWidth));
        painter.drawEllipse(QRectF(circle.left, circle.top, circle.width, circle.height));
        painter.setPen(QPen(Qt::black, items_.chordPA.borderWidth, Qt::SolidLine, Qt::RoundCap));
        for (const canvas::LineItem* chord : {&items_.chordPA, &items_.chordPB})
            painter.drawLine(QPointF(chord->x1, chord->y1), QPointF(chord->x2, chord->y2));
        const QRectF letter = LetterBox();
        painter.fillRect(letter, Qt::white);
        painter.setFont(letterFont_);
        painter.drawText(letter, QString::fromStdString(items_.letterP.caption));
    }

  private:
    QRectF LetterBox() const {
        const QFontMetricsF metrics(letterFont_);
        const QString caption = QString::fromStdString(items_.letterP.caption);
        return {items_.letterP.left, items_.letterP.top, metrics.horizontalAdvance(caption),
                metrics.height()};
    }

    // The boxes of what moves with P: the two chords and the letter.
    void UpdateMoving() {
        for (const canvas::LineItem* chord : {&items_.chordPA, &items_.chordPB}) {
            const double reach = chord->borderWidth / 2.0 + 2;
            update(QRectF(QPointF(chord->x1, chord->y1), QPointF(chord->x2, chord->y2))
                       .normalized()
                       .adjusted(-reach, -reach, reach, reach)
                       .toAlignedRect());
        }
        update(LetterBox().toAlignedRect().adjusted(-2, -2, 2, 2));
    }

    model::FigureState state_;
    canvas::OverlayItems items_;
    QImage marks_;
    QFont letterFont_;
};

void BM_FairFloor(benchmark::State& bench) {
    FairFloorWidget floor;
    RunFloor(bench, floor, [&floor](double angle) { floor.MoveP(angle); });
}
BENCHMARK(BM_FairFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Reports as the console does, then each case against the floors.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool repeated = run.repetitions > 1;
            const bool chosen =
                repeated ? run.aggregate_name == "median" : run.run_type == Run::RT_Iteration;
            if (run.error_occurred || !chosen) continue;
            const std::string& name = run.run_name.function_name;
            times_[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            labels_[name] = run.report_label;
            if (run.counters.count("rss_growth_kib") != 0) {
                std::printf("memory over %lld drag steps (%s): %.0f KiB resident, grew %.0f KiB\n",
                            static_cast<long long>(run.iterations), run.report_label.c_str(),
                            run.counters.at("rss_kib").value,
                            run.counters.at("rss_growth_kib").value);
            }
        }
    }

    void PrintRatios() const {
        const auto floor = times_.find("BM_Floor");
        const auto fair = times_.find("BM_FairFloor");
        if (floor == times_.end() || fair == times_.end()) return;
        const std::string largest =
            "radius " + std::to_string(static_cast<int>(test_support::LargestWholeRadius())) +
            ", band on";
        const std::pair<const char*, std::string> cases[] = {
            {"BM_DragStepStartupFigure", "the start-up figure"},
            {"BM_DragStepLargestBand", largest},
            {"BM_DragStepFullDrawingArea", largest + ", " + std::to_string(canvas::kLineSlots) +
                                               " lines, " + std::to_string(canvas::kTraceSlots) +
                                               " traces, ink"}};
        const Times& unit = floor->second;
        const Times& plain = fair->second;
        for (const auto& [name, what] : cases) {
            const auto found = times_.find(name);
            if (found == times_.end()) continue;
            const Times& step = found->second;
            std::printf(
                "drag step, %s (%s): %.2f x the floor, %.2f x the fair floor (%.0f, %.0f and "
                "%.0f us a step, of it %.0f, %.0f and %.0f us on this process's CPU)\n",
                what.c_str(), labels_.at(name).c_str(), step.real / unit.real,
                step.real / plain.real, step.real, unit.real, plain.real, step.cpu, unit.cpu,
                plain.cpu);
        }
    }

  private:
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> times_;
    std::map<std::string, std::string> labels_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Another format asked for (JSON for a script) gets the library's own
    // reporter, without the ratio lines.
    const bool console = std::none_of(argv, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_format=") &&
               std::string_view(argument) != "--benchmark_format=console";
    });
    benchmark::Initialize(&argc, argv);
    if (console) {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatios();
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
