// Printing the window with the student's name.

#include "lesson.h"
#include "translation.h"

namespace lesson {

void Lesson::Print() {
    // One page at a time: the next waits until the print system answered.
    if (askingName_ || sentPage_) return;
    askingName_ = true;
    // The message's lines are apart by two bare carriage returns, which the
    // front ends show as an empty line.
    frontEnd_.AskName(Tr("印刷"), Tr("名前を入力してください。") + "\r\r" +
                                      Tr("名前を入力しないと印刷できません。"));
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
    label.caption = Format(Tr("名前：%1"), {name});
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
