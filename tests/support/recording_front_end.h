#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lesson/front_end.h"
#include "lesson/lesson.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/figure_points.h"

namespace test_support {

// A front end that records what the lesson asked of it and what the page
// showed as it went to the printer. The prompt's and the print system's
// answers are the test's to give.
class RecordingFrontEnd : public lesson::FrontEnd {
  public:
    int quits = 0;
    std::vector<std::string> prompts;                      // title, then message, per prompt
    std::vector<canvas::LabelItem> printedNames;           // the name label as each page left
    std::vector<std::vector<canvas::Rgb>> printedRasters;  // the raster as each page left
    const lesson::Lesson* lesson = nullptr;

    void Quit() override { ++quits; }
    void AskName(const std::string& title, const std::string& message) override {
        prompts.push_back(title);
        prompts.push_back(message);
    }
    void SendPage() override {
        printedNames.push_back(lesson->items().nameLabel);
        printedRasters.push_back(canvas_test::Pixels(lesson->raster()));
    }
};

// The logic with its recording front end, started as the window starts,
// and the pointer on its drawing area, at any position between pixels.
struct LessonSession {
    RecordingFrontEnd frontEnd;
    lesson::Lesson lesson{frontEnd};

    LessonSession() { frontEnd.lesson = &lesson; }

    void Press(float x, float y, std::int16_t button = lesson::kLeftButton) {
        lesson.PointerDown({button, 0, x, y});
    }
    void Move(float x, float y, std::int16_t buttons = lesson::kLeftButton) {
        lesson.PointerMove({buttons, 0, x, y});
    }
    void Release(float x, float y, std::int16_t button = lesson::kLeftButton) {
        lesson.PointerUp({button, 0, x, y});
    }
    // A click of the print button, and the prompt's answer: the name given,
    // or none for a cancelled prompt.
    void Print(const std::optional<std::string>& name) {
        lesson.panel().printButton.Click();
        if (name) {
            lesson.NameGiven(*name);
        } else {
            lesson.NameCancelled();
        }
    }

    // A left-button drag in one step.
    void Drag(float fromX, float fromY, float toX, float toY) {
        Press(fromX, fromY);
        Move(toX, toY);
        Release(toX, toY);
    }

    // A press on P, A or B where it is, one move of the pointer to the angle
    // and the release. Answers what the press grabbed: where the grab boxes
    // overlap, another point may win.
    model::DragTarget DragPoint(model::DragTarget point, double angle) {
        const model::Point from = PointOf(lesson.figure(), point);
        Press(static_cast<float>(from.x), static_cast<float>(from.y));
        const model::DragTarget grabbed = lesson.figure().dragTarget;
        const model::PointerPosition to = PointerAt(lesson.figure(), angle);
        Move(to.x, to.y);
        Release(to.x, to.y);
        return grabbed;
    }

    // Drags the radius handle so that the circle gets the radius.
    void DragRadius(float radius) {
        const model::FigureState& state = lesson.figure();
        Drag(state.handleX + 3, state.handleY + 3, static_cast<float>(state.centerX) + radius, 0);
    }
};

}  // namespace test_support
