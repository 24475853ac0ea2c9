// Printing the window with the student's name.

#include "lesson.h"

namespace lesson {

namespace {

const std::string kPromptTitle = "印刷";
const std::string kPromptMessage = "名前を入力してください。\r\r名前を入力しないと印刷できません。";
const std::string kNamePrefix = "名前：";

}  // namespace

void Lesson::Print() {
    // One page at a time: the next waits until the print system answered.
    if (askingName_ || sentPage_) return;
    askingName_ = true;
    frontEnd_.AskName(kPromptTitle, kPromptMessage);
}

void Lesson::NameGiven(const std::string& name) {
    if (!askingName_) return;
    askingName_ = false;
    if (!name.empty()) SendPage(name);
}

void Lesson::NameCancelled() {
    askingName_ = false;
}

// The page carries the name in the paper's ink. The name and the snapshot
// belong to a page that the print system took: until it answers, the window
// shows what it showed, and what the student draws meanwhile is not on the
// page.
void Lesson::SendPage(const std::string& name) {
    canvas::LabelItem& label = items_.nameLabel;
    const canvas::LabelItem shown = label;
    label.caption = kNamePrefix + name;
    sentPage_ = SentPage{.caption = label.caption, .raster = raster_.Snapshot()};
    label.foreColour = kPaperInk;
    frontEnd_.SendPage();
    label = shown;
    panel_.printButton.enabled = false;
    // The page fixes the name and, once the print system takes it, the
    // background that every clear brings back: no step before it can be
    // taken back over them.
    history_.Forget();
}

void Lesson::PrintTaken() {
    if (!sentPage_) return;
    items_.nameLabel.caption = sentPage_->caption;
    raster_.SetBackground(std::move(sentPage_->raster));
    EndPrint();
}

void Lesson::PrintRefused() {
    if (!sentPage_) return;
    EndPrint();
}

void Lesson::EndPrint() {
    sentPage_.reset();
    panel_.printButton.enabled = true;
}

}  // namespace lesson
