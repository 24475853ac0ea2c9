// Undo and redo: the time to take a step back and to bring it again, in the
// lesson alone and through the real window with its repaint (offscreen, or
// on an X server as bench/on_x_server.sh runs it), for a memo stroke, a drag
// of B that widens the arc band and a reset after a full lesson; and the memory of the history
// after 200 memo strokes across the whole drawing area.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <string>

#include "lesson/history.h"
#include "lesson/lesson.h"
#include "resident_memory.h"
#include "tests/support/lesson_access.h"
#include "tests/support/radius_limits.h"
#include "tests/support/recording_front_end.h"
#include "tests/ui/main_window_access.h"
#include "ui/app/main_window.h"
#include "x_server_round_trip.h"

namespace {

using test_support::LessonSession;

// A stroke of the pen across the drawing area, in pointer steps of about 4
// pixels, as a hand makes it.
void Stroke(lesson::Lesson& lesson, float x1, float y1, float x2, float y2) {
    const int steps = static_cast<int>(std::hypot(x2 - x1, y2 - y1) / 4) + 1;
    lesson.PointerDown({lesson::kLeftButton, 0, x1, y1});
    for (int i = 1; i <= steps; ++i) {
        lesson.PointerMove(
            {lesson::kLeftButton, 0, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps});
    }
    lesson.PointerUp({lesson::kLeftButton, 0, x2, y2});
}

// The k-th of the memo strokes: corner to corner and across, at places
// spread over the whole drawing area, each in the thick pen of its turn.
void MemoStroke(lesson::Lesson& lesson, int k) {
    lesson.panel().options.Select(lesson::ThickPenOption(k % 3));
    const float w = canvas::kRasterWidth;
    const float h = canvas::kRasterHeight;
    const float shift = static_cast<float>(k * 37 % 600);
    switch (k % 4) {
        case 0:
            Stroke(lesson, 0, shift / 600 * h, w - 1, h - 1 - shift / 600 * h);
            break;
        case 1:
            Stroke(lesson, shift / 600 * w, 0, w - 1 - shift / 600 * w, h - 1);
            break;
        case 2:
            Stroke(lesson, 0, shift / 600 * h, w - 1, shift / 600 * h);
            break;
        default:
            Stroke(lesson, shift / 600 * w, 0, shift / 600 * w, h - 1);
    }
}

constexpr int kStrokes = 200;

// Grabs the point at (x, y) and drags it along the circle, 5 degrees a
// pointer step.
void DragAlong(lesson::Lesson& lesson, double x, double y, double from, double to) {
    const model::FigureState& figure = lesson.figure();
    lesson.PointerDown({lesson::kLeftButton, 0, static_cast<float>(x), static_cast<float>(y)});
    for (double angle = from; angle <= to; angle += 5) {
        const model::Point at = model::PlacePoint(figure, angle);
        lesson.PointerMove(
            {lesson::kLeftButton, 0, static_cast<float>(at.x), static_cast<float>(at.y)});
    }
    lesson.PointerUp({lesson::kLeftButton, 0, 0, 0});
}

// The largest radius with the arc band on: the drag of P repaints the
// largest marks.
void LargestBand(lesson::Lesson& lesson) {
    lesson.panel().arcBandBox.Click();
    const model::FigureState& figure = lesson.figure();
    lesson.PointerDown({lesson::kLeftButton, 0, figure.handleX + 3, figure.handleY + 3});
    lesson.PointerMove({lesson::kLeftButton, 0,
                        static_cast<float>(figure.centerX) + test_support::LargestWholeRadius(),
                        0});
    lesson.PointerUp({lesson::kLeftButton, 0, 0, 0});
}

// Everything a lesson may leave before a reset: the largest band, a line in
// every slot, a trace in every slot, the grid and, as a drag of the figure
// wipes it, the ink last.
void FullLesson(lesson::Lesson& lesson) {
    LargestBand(lesson);
    lesson.panel().lineButton.Click();
    for (int k = 0; k < canvas::kLineSlots; ++k)
        Stroke(lesson, 40, 60 + 100.0F * k, 820, 560 - 100.0F * k);
    const model::FigureState& figure = lesson.figure();
    for (int k = 0; k < canvas::kTraceSlots; ++k) {
        DragAlong(lesson, figure.pX, figure.pY, 100 + 20 * k, 110 + 20 * k);
        lesson.panel().leaveTraceButton.Click();
    }
    lesson.panel().gridButton.Click();
    lesson.panel().memoButton.Click();
    for (int k = 0; k < 8; ++k)
        MemoStroke(lesson, k);
}

// The step each case takes back and brings again, after what comes before.
enum class Case { kMemoStroke, kDragOfB, kReset };

void Prepare(lesson::Lesson& lesson, Case step) {
    switch (step) {
        case Case::kMemoStroke:
            lesson.panel().memoButton.Click();
            for (int k = 0; k < kStrokes; ++k)
                MemoStroke(lesson, k);
            return;
        case Case::kDragOfB:
            LargestBand(lesson);
            DragAlong(lesson, lesson.figure().bX, lesson.figure().bY, 320, 410);
            return;
        case Case::kReset:
            FullLesson(lesson);
            lesson.panel().resetButton.Click();
            return;
    }
}

const char* Name(Case step) {
    switch (step) {
        case Case::kMemoStroke:
            return "memo stroke across the drawing area, the last of 200";
        case Case::kDragOfB:
            return "drag of B over 90 degrees, radius 274, band on";
        case Case::kReset:
            return "reset after ink, 5 lines, 5 traces, radius 274, band on";
    }
    return "";
}

// What the history holds after the strokes, and what the process took on
// for them beyond a lesson without them; first, before the other cases
// leave memory freed for the strokes to reuse.
void BM_HistoryMemory(benchmark::State& bench) {
    for (auto _ : bench) {
        LessonSession session;
        session.lesson.panel().memoButton.Click();
        const std::size_t before = lesson::LessonTestAccess::history(session.lesson).bytes();
        const long residentBefore = ResidentKib();
        for (int k = 0; k < kStrokes; ++k)
            MemoStroke(session.lesson, k);
        const std::size_t after = lesson::LessonTestAccess::history(session.lesson).bytes();
        bench.counters["history_kib"] = static_cast<double>(after) / 1024;
        bench.counters["of_it_steps_kib"] = static_cast<double>(after - before) / 1024;
        bench.counters["rss_growth_kib"] = static_cast<double>(ResidentKib() - residentBefore);
    }
    bench.SetLabel(std::to_string(kStrokes) + " memo strokes across the drawing area");
}
BENCHMARK(BM_HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// An undo and a redo in turn, each an iteration: the time is per undo or
// redo.
void BM_LessonUndoRedo(benchmark::State& bench) {
    const auto step = static_cast<Case>(bench.range(0));
    LessonSession session;
    Prepare(session.lesson, step);
    bool undo = true;
    for (auto _ : bench) {
        const bool moved = undo ? session.lesson.Undo() : session.lesson.Redo();
        if (!moved) bench.SkipWithError("no step to take back or bring again");
        undo = !undo;
    }
    bench.SetLabel(Name(step));
}
BENCHMARK(BM_LessonUndoRedo)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same through the window, as its keys run it, with the repaint of what
// changed.
void BM_WindowUndoRedo(benchmark::State& bench) {
    const auto step = static_cast<Case>(bench.range(0));
    ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    ui::MainWindowTestAccess::ChangeLesson(
        window, [step](lesson::Lesson& lesson) { Prepare(lesson, step); });
    QApplication::processEvents();
    WaitForXServer();
    bool undo = true;
    for (auto _ : bench) {
        bool moved = false;
        ui::MainWindowTestAccess::ChangeLesson(window, [undo, &moved](lesson::Lesson& lesson) {
            moved = undo ? lesson.Undo() : lesson.Redo();
        });
        if (!moved) bench.SkipWithError("no step to take back or bring again");
        QApplication::processEvents();
        WaitForXServer();
        undo = !undo;
    }
    bench.SetLabel(std::string(Name(step)) + ", " + QGuiApplication::platformName().toStdString());
}
BENCHMARK(BM_WindowUndoRedo)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
