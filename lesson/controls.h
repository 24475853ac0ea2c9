#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lesson {

// What every control of the panel shows: its caption (a label's text) and
// whether it takes input and whether it shows at all; and the size its
// caption is set at, in pixels, where it was set smaller than its font's to
// fit (caption_fit.h).
struct Control {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    std::optional<int> fittedPixelSize = std::nullopt;
};

// A push button: a click runs its behaviour. Tool buttons show with a bold
// caption while their tool is on.
struct Button : Control {
    bool bold = false;

    void Click() const {
        if (click_) click_();
    }
    void OnClick(std::function<void()> behaviour) { click_ = std::move(behaviour); }

  private:
    std::function<void()> click_;
};

using Label = Control;

// A label that shows a measure, with its unit beside it as a label of its
// own.
struct Readout : Control {
    Label unit;
    // Every text it can show, so that a front end can make room for the
    // widest of them.
    std::vector<std::string> (*texts)() = nullptr;
};

// A check box whose click behaviour runs whenever its value changes: on a
// user's click, and at once, nested, when code sets a different value.
// Setting the value it already has runs nothing.
class CheckBox : public Control {
  public:
    explicit CheckBox(std::string text = {}) : Control{std::move(text)} {}

    int Value() const { return value_; }
    bool Ticked() const { return value_ != 0; }
    void SetValue(int value);
    // The user's click: the value flips.
    void Click() { SetValue(value_ == 0 ? 1 : 0); }
    // The value as a step of the lesson's history left it. Nothing runs: the
    // history puts back what the behaviour changed beside it.
    void RestoreValue(int value) { value_ = value != 0 ? 1 : 0; }
    void OnClick(std::function<void()> behaviour) { click_ = std::move(behaviour); }

  private:
    int value_ = 0;
    std::function<void()> click_;
};

// Option buttons carry their caption and flags; which one is selected the
// group knows.
struct OptionButton : Control {};

// All option buttons of the window as one exclusive group, numbered 0..11:
// the eight pen options first, then the four line colours. A button's click
// behaviour runs whenever it becomes the selected one, by the user or by
// code, even while it is disabled; the button that loses its selection runs
// nothing, and selecting the selected button runs nothing.
class OptionGroup {
  public:
    static constexpr int kCount = 12;
    static constexpr int kNone = -1;

    void OnClick(int option, std::function<void()> behaviour);
    void Select(int option);
    int Selected() const { return selected_; }

  private:
    int selected_ = kNone;
    std::array<std::function<void()>, kCount> clicks_;
};

}  // namespace lesson
