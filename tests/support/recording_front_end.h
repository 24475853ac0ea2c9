#pragma once

#include <string>
#include <vector>

#include "lesson/front_end.h"
#include "lesson/lesson_window.h"

namespace test_support {

// A front end that answers the prompt with a given name, takes or refuses the
// page as told, and records what the logic asked of it and what the page
// showed as it went to the printer.
class RecordingFrontEnd : public lesson::FrontEnd {
  public:
    std::string typedName;
    bool printerTakesPage = true;
    int quits = 0;
    std::vector<std::string> prompts;          // title, then message, per prompt
    std::vector<std::string> printedCaptions;  // the name label as each page left
    std::vector<std::string> toldCaptions;     // the name label at each outcome told
    const lesson::LessonWindow* window = nullptr;

    void Quit() override { ++quits; }
    std::string PromptName(const std::string& title, const std::string& message) override {
        prompts.push_back(title);
        prompts.push_back(message);
        return typedName;
    }
    bool PrintPage() override {
        printedCaptions.push_back(window->items().nameLabel.caption);
        return printerTakesPage;
    }
    void TellPrintOutcome() override { toldCaptions.push_back(window->items().nameLabel.caption); }
};

// The logic with its recording front end, started as the window starts.
struct LessonSession {
    RecordingFrontEnd frontEnd;
    lesson::LessonWindow window{frontEnd};

    LessonSession() { frontEnd.window = &window; }

    void Drag(float fromX, float fromY, float toX, float toY) {
        window.PointerDown({lesson::kLeftButton, 0, fromX, fromY});
        window.PointerMove({lesson::kLeftButton, 0, toX, toY});
        window.PointerUp({lesson::kLeftButton, 0, toX, toY});
    }
};

}  // namespace test_support
