#pragma once

#include <string>

namespace lesson {

// What the window's logic asks of the front end that shows it: the things
// that need a real screen, a keyboard or a printer.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;

    // Closes the window for good.
    virtual void Quit() = 0;
    // Opens a modal text prompt under the title and returns at once. The
    // user's answer comes back in a call of its own, Lesson::NameGiven, or
    // Lesson::NameCancelled when the user cancels.
    virtual void AskName(const std::string& title, const std::string& message) = 0;
    // Sends the window, as it shows now, on one landscape page to the
    // printer (or, where there is none, offers a PDF file). The print system
    // answers in its own time: the front end passes its answer on in a later
    // call, Lesson::PrintTaken or PrintRefused, never from within this
    // one.
    virtual void SendPage() = 0;
};

}  // namespace lesson
