// Printing the window with the student's name.

#include "lesson_window.h"

namespace lesson {

namespace {

const std::string kPromptTitle = "印刷";
const std::string kPromptMessage = "名前を入力してください。\r\r名前を入力しないと印刷できません。";
const std::string kNamePrefix = "名前：";

}  // namespace

void LessonWindow::Print() {
    const std::string name = frontEnd_.PromptName(kPromptTitle, kPromptMessage);
    if (name.empty()) return;

    // The name and the snapshot belong to a page that the print system took:
    // a print that fails leaves both as they were, so the canvas does not
    // keep the marks of a page nobody has.
    const std::string previousCaption = items_.nameLabel.caption;
    items_.nameLabel.caption = kNamePrefix + name;
    if (frontEnd_.PrintPage()) {
        raster_.SnapshotBackground();
    } else {
        items_.nameLabel.caption = previousCaption;
    }
    frontEnd_.TellPrintOutcome();
}

}  // namespace lesson
