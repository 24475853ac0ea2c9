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
    if (sentPage_) return;
    const std::string name = frontEnd_.PromptName(kPromptTitle, kPromptMessage);
    if (name.empty()) return;

    // The name and the snapshot belong to a page that the print system took:
    // until it answers, the window shows what it showed, and what the student
    // draws meanwhile is not on the page.
    const std::string shownCaption = items_.nameLabel.caption;
    items_.nameLabel.caption = kNamePrefix + name;
    sentPage_ = SentPage{.caption = items_.nameLabel.caption, .raster = raster_.Snapshot()};
    frontEnd_.SendPage();
    items_.nameLabel.caption = shownCaption;
    panel_.printButton.enabled = false;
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
