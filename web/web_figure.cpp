// The page's figure: the window's logic behind a small JavaScript API. The
// page shows the panel data, the raster and the overlay items after each
// call, and turns its controls' clicks and the pointer into these calls.

#include <emscripten/bind.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "lesson/lesson_window.h"

namespace {

// The page's prompt is a dialog that answers after the logic's call has
// returned. So a print runs the print button's handler twice: the first run
// asks for the name, gets none and ends as a cancel does, changing nothing;
// once the user has answered, the second run gets the answer at once.
class PageFrontEnd : public lesson::FrontEnd {
  public:
    struct Prompt {
        std::string title;
        std::string message;
    };

    void Answer(std::string name) { answer_ = std::move(name); }
    // The prompt a handler asked for since the last look, if any.
    std::optional<Prompt> TakePrompt() { return std::exchange(prompt_, std::nullopt); }
    // Whether a handler sent the page to print since the last look.
    bool TakePageRequest() { return std::exchange(pageRequested_, false); }
    bool TakeQuitRequest() { return std::exchange(quitRequested_, false); }

    void Quit() override { quitRequested_ = true; }
    std::string PromptName(const std::string& title, const std::string& message) override {
        if (answer_) return *std::exchange(answer_, std::nullopt);
        prompt_ = Prompt{title, message};
        return {};
    }
    // The browser's print dialog tells the page nothing of what became of
    // the page, so a page sent counts as taken.
    bool PrintPage() override {
        pageRequested_ = true;
        return true;
    }
    void TellPrintOutcome() override {}

  private:
    std::optional<std::string> answer_;
    std::optional<Prompt> prompt_;
    bool pageRequested_ = false;
    bool quitRequested_ = false;
};

emscripten::val ControlData(const lesson::Control& control) {
    emscripten::val data = emscripten::val::object();
    data.set("caption", control.caption);
    data.set("enabled", control.enabled);
    data.set("visible", control.visible);
    return data;
}

emscripten::val ButtonData(const lesson::Button& button) {
    emscripten::val data = ControlData(button);
    data.set("bold", button.bold);
    return data;
}

emscripten::val CheckData(const lesson::CheckBox& box) {
    emscripten::val data = ControlData(box);
    data.set("checked", box.Ticked());
    return data;
}

emscripten::val OptionData(const lesson::Panel& panel, const lesson::OptionButton& option,
                           int number) {
    emscripten::val data = ControlData(option);
    data.set("checked", panel.options.Selected() == number);
    return data;
}

// A group's control under its page element id: Check1(2) is Check1_2.
std::string Indexed(const char* group, std::size_t index) {
    return std::string(group) + "_" + std::to_string(index);
}

// The panel's controls under their page element ids, the option buttons with
// their numbers in the window's one group: visit(id, label), visit(id,
// button), visit(id, box) and visit(id, option, number). Panel is const or not.
template <class Panel, class Visit>
void ForEachControl(Panel& panel, Visit visit) {
    const auto row = [&visit](const char* group, auto& controls) {
        for (std::size_t i = 0; i < controls.size(); ++i)
            visit(Indexed(group, i), controls[i]);
    };
    const auto options = [&visit](const char* group, auto& buttons, int (*number)(int)) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            visit(Indexed(group, i), buttons[i], number(static_cast<int>(i)));
    };
    visit("Label1", panel.Label1);
    visit("Command1", panel.Command1);
    visit("Command2", panel.Command2);
    visit("Command3", panel.Command3);
    visit("Command4", panel.Command4);
    visit("Command5", panel.Command5);
    visit("Command6", panel.Command6);
    row("Command7", panel.Command7);
    row("Label4", panel.Label4);
    row("Label5", panel.Label5);
    row("Label6", panel.Label6);
    row("Check1", panel.Check1);
    row("Check2", panel.Check2);
    visit("Check3", panel.Check3);
    visit("Check4", panel.Check4);
    visit("Check5", panel.Check5);
    options("Option1", panel.Option1, lesson::PenOption);
    options("Option2", panel.Option2, lesson::LineColourOption);
    visit("Label8", panel.Label8);
    visit("Label9", panel.Label9);
    visit("Label10", panel.Label10);
}

// One visit for each kind of control, from lambdas.
template <class... Visits>
struct Overloaded : Visits... {
    using Visits::operator()...;
};
template <class... Visits>
Overloaded(Visits...) -> Overloaded<Visits...>;

// The panel data under the page's element ids.
emscripten::val PanelData(const lesson::Panel& panel) {
    emscripten::val data = emscripten::val::object();
    data.set("title", panel.title);
    ForEachControl(
        panel, Overloaded{[&data](const std::string& id, const lesson::Label& label) {
                              data.set(id, ControlData(label));
                          },
                          [&data](const std::string& id, const lesson::Button& button) {
                              data.set(id, ButtonData(button));
                          },
                          [&data](const std::string& id, const lesson::CheckBox& box) {
                              data.set(id, CheckData(box));
                          },
                          [&data, &panel](const std::string& id, const lesson::OptionButton& option,
                                          int number) {
                              data.set(id, OptionData(panel, option, number));
                          }});
    return data;
}

class WebFigure {
  public:
    // The pointer's calls carry the desktop's codes, lesson::kLeftButton and
    // its neighbours (for a move, the held buttons), and lesson::kShiftKey
    // and its neighbours.
    void PointerDown(int button, int shift, float x, float y) {
        window_.gamenMouseDown(Event(button, shift, x, y));
    }
    void PointerMove(int buttons, int shift, float x, float y) {
        window_.gamenMouseMove(Event(buttons, shift, x, y));
    }
    void PointerUp(int button, int shift, float x, float y) {
        window_.gamenMouseUp(Event(button, shift, x, y));
    }

    // The raster's pixels as the page's canvas takes them: red, green, blue,
    // alpha bytes, row by row. A view into the module's memory that holds for
    // the figure's life, as the block keeps its place and the memory never
    // grows; takeChangedBoxes() brings it up to date.
    emscripten::val Pixels() const {
        return emscripten::val(emscripten::typed_memory_view(rgba_.size(), rgba_.data()));
    }
    // The boxes of pixels that changed since the last call, the whole raster
    // at the first, converted for the page: a drag step changes a small part
    // of the raster, and the page puts only these boxes on its canvas.
    std::vector<canvas::PixelBox> TakeChangedBoxes() {
        for (const canvas::PixelBox& box : window_.raster().TakeChangedBoxes())
            owed_.push_back(box);
        const canvas::Rgb* pixels = window_.raster().pixels();
        for (const canvas::PixelBox& box : owed_) {
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * canvas::kRasterWidth + x;
                    rgba_[4 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
                    rgba_[4 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
                    rgba_[4 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
                    rgba_[4 * i + 3] = 0xFF;
                }
            }
        }
        return std::exchange(owed_, {});
    }

    // A click on the panel's control with this page element id, as the
    // user's click left its input: a button runs its behaviour; a check box
    // takes the new value (its behaviour runs when the value differs from
    // the data's); an option button that the click selected becomes the
    // group's selection.
    void Click(const std::string& id, bool checked) {
        lesson::Panel& panel = window_.panel();
        ForEachControl(
            panel, Overloaded{[](const std::string&, const lesson::Label&) {},
                              [&id](const std::string& control, const lesson::Button& button) {
                                  if (control == id) button.Click();
                              },
                              [&id, checked](const std::string& control, lesson::CheckBox& box) {
                                  if (control == id) box.SetValue(checked ? 1 : 0);
                              },
                              [&id, checked, &panel](const std::string& control,
                                                     const lesson::OptionButton&, int number) {
                                  if (control == id && checked) panel.options.Select(number);
                              }});
    }

    // The print button's second run, with the name the user typed.
    void AnswerPrompt(const std::string& name) {
        frontEnd_.Answer(name);
        window_.panel().Command6.Click();
    }
    // The prompt's title and message when the last call asked for a name,
    // else null.
    emscripten::val TakePrompt() {
        const std::optional<PageFrontEnd::Prompt> prompt = frontEnd_.TakePrompt();
        if (!prompt) return emscripten::val::null();
        emscripten::val texts = emscripten::val::object();
        texts.set("title", prompt->title);
        texts.set("message", prompt->message);
        return texts;
    }
    bool TakePageRequest() { return frontEnd_.TakePageRequest(); }
    bool TakeQuitRequest() { return frontEnd_.TakeQuitRequest(); }

    const canvas::OverlayItems& Items() const { return window_.items(); }
    emscripten::val Panel() const { return PanelData(window_.panel()); }

  private:
    static lesson::PointerEvent Event(int button, int shift, float x, float y) {
        return {.button = static_cast<std::int16_t>(button),
                .shift = static_cast<std::int16_t>(shift),
                .x = x,
                .y = y};
    }

    PageFrontEnd frontEnd_;
    lesson::LessonWindow window_{frontEnd_};
    std::vector<std::uint8_t> rgba_ = std::vector<std::uint8_t>(
        static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight * 4);
    // The boxes whose pixels the page has not yet been given.
    std::vector<canvas::PixelBox> owed_ = {
        {.left = 0, .top = 0, .right = canvas::kRasterWidth, .bottom = canvas::kRasterHeight}};
};

// The page's overlay script reads a shape's outline and fill as the numbers
// of ShapeKind and FillStyleKind.
int ShapeCode(const canvas::ShapeItem& shape) {
    return static_cast<int>(shape.Shape);
}
void SetShapeCode(canvas::ShapeItem& shape, int code) {
    shape.Shape = static_cast<canvas::ShapeKind>(code);
}
int FillStyleCode(const canvas::ShapeItem& shape) {
    return static_cast<int>(shape.FillStyle);
}
void SetFillStyleCode(canvas::ShapeItem& shape, int code) {
    shape.FillStyle = static_cast<canvas::FillStyleKind>(code);
}

}  // namespace

EMSCRIPTEN_BINDINGS(figure) {
    using emscripten::value_object;
    value_object<canvas::LineItem>("LineItem")
        .field("X1", &canvas::LineItem::X1)
        .field("Y1", &canvas::LineItem::Y1)
        .field("X2", &canvas::LineItem::X2)
        .field("Y2", &canvas::LineItem::Y2)
        .field("BorderColor", &canvas::LineItem::BorderColor)
        .field("BorderWidth", &canvas::LineItem::BorderWidth)
        .field("Visible", &canvas::LineItem::Visible);
    value_object<canvas::ShapeItem>("ShapeItem")
        .field("Shape", &ShapeCode, &SetShapeCode)
        .field("Left", &canvas::ShapeItem::Left)
        .field("Top", &canvas::ShapeItem::Top)
        .field("Width", &canvas::ShapeItem::Width)
        .field("Height", &canvas::ShapeItem::Height)
        .field("BorderColor", &canvas::ShapeItem::BorderColor)
        .field("BorderWidth", &canvas::ShapeItem::BorderWidth)
        .field("FillColor", &canvas::ShapeItem::FillColor)
        .field("FillStyle", &FillStyleCode, &SetFillStyleCode)
        .field("Visible", &canvas::ShapeItem::Visible);
    value_object<canvas::LabelFont>("LabelFont")
        .field("face", &canvas::LabelFont::face)
        .field("points", &canvas::LabelFont::points)
        .field("bold", &canvas::LabelFont::bold);
    value_object<canvas::LabelItem>("LabelItem")
        .field("Caption", &canvas::LabelItem::Caption)
        .field("font", &canvas::LabelItem::font)
        .field("ForeColor", &canvas::LabelItem::ForeColor)
        .field("BackColor", &canvas::LabelItem::BackColor)
        .field("BackOpaque", &canvas::LabelItem::BackOpaque)
        .field("Left", &canvas::LabelItem::Left)
        .field("Top", &canvas::LabelItem::Top)
        .field("Visible", &canvas::LabelItem::Visible);
    value_object<canvas::PixelBox>("PixelBox")
        .field("left", &canvas::PixelBox::left)
        .field("top", &canvas::PixelBox::top)
        .field("right", &canvas::PixelBox::right)
        .field("bottom", &canvas::PixelBox::bottom);
    emscripten::register_vector<canvas::PixelBox>("PixelBoxes");
    emscripten::register_vector<canvas::LineItem>("LineItems");
    emscripten::register_vector<canvas::LabelItem>("LabelItems");
    value_object<canvas::OverlayItems>("OverlayItems")
        .field("Line1", &canvas::OverlayItems::Line1)
        .field("Line2", &canvas::OverlayItems::Line2)
        .field("Line3", &canvas::OverlayItems::Line3)
        .field("Line4", &canvas::OverlayItems::Line4)
        .field("Line5", &canvas::OverlayItems::Line5)
        .field("Shape1", &canvas::OverlayItems::Shape1)
        .field("Shape2", &canvas::OverlayItems::Shape2)
        .field("Shape3", &canvas::OverlayItems::Shape3)
        .field("Label2", &canvas::OverlayItems::Label2)
        .field("Label3", &canvas::OverlayItems::Label3)
        .field("Label7", &canvas::OverlayItems::Label7);
    emscripten::class_<WebFigure>("Figure")
        .constructor<>()
        .function("pointerDown", &WebFigure::PointerDown)
        .function("pointerMove", &WebFigure::PointerMove)
        .function("pointerUp", &WebFigure::PointerUp)
        .function("pixels", &WebFigure::Pixels)
        .function("takeChangedBoxes", &WebFigure::TakeChangedBoxes)
        .function("items", &WebFigure::Items)
        .function("click", &WebFigure::Click)
        .function("answerPrompt", &WebFigure::AnswerPrompt)
        .function("takePrompt", &WebFigure::TakePrompt)
        .function("takePageRequest", &WebFigure::TakePageRequest)
        .function("takeQuitRequest", &WebFigure::TakeQuitRequest)
        .function("panel", &WebFigure::Panel);
}
