/*
 * Stores the new value or selection before it runs the click behaviour, so a behaviour that reads
 * the control, or sets it again, already finds the new state.
 */
#include "controls.h"

namespace lesson {

void CheckBox::SetValue(int value) {
    const int ticked = value != 0 ? 1 : 0;
    if (ticked == value_) return;
    value_ = ticked;
    if (click_) click_();
}

void OptionGroup::OnClick(int option, std::function<void()> behaviour) {
    clicks_.at(static_cast<std::size_t>(option)) = std::move(behaviour);
}

void OptionGroup::Select(int option) {
    if (option == selected_) return;
    selected_ = option;
    const std::function<void()>& click = clicks_.at(static_cast<std::size_t>(option));
    if (click) click();
}

}  // namespace lesson
