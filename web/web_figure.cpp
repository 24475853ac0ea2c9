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

// The check boxes under their page element ids; Panel is const or not.
template <class Panel, class Visit>
void ForEachCheckBox(Panel& panel, Visit visit) {
    for (std::size_t k = 0; k < 5; ++k)
        visit(Indexed("Check1", k), panel.Check1[k]);
    for (std::size_t i = 0; i < 2; ++i)
        visit(Indexed("Check2", i), panel.Check2[i]);
    visit("Check3", panel.Check3);
    visit("Check4", panel.Check4);
    visit("Check5", panel.Check5);
}

// The panel data under the page's element ids.
emscripten::val PanelData(const lesson::Panel& panel) {
    emscripten::val data = emscripten::val::object();
    const auto add = [&data](const std::string& id, emscripten::val control) {
        data.set(id, std::move(control));
    };
    data.set("title", panel.title);
    add("Label1", ControlData(panel.Label1));
    add("Command1", ButtonData(panel.Command1));
    add("Command2", ButtonData(panel.Command2));
    add("Command3", ButtonData(panel.Command3));
    add("Command4", ButtonData(panel.Command4));
    add("Command5", ButtonData(panel.Command5));
    add("Command6", ButtonData(panel.Command6));
    for (std::size_t i = 0; i < 2; ++i) {
        add(Indexed("Command7", i), ButtonData(panel.Command7[i]));
        add(Indexed("Label4", i), ControlData(panel.Label4[i]));
        add(Indexed("Label5", i), ControlData(panel.Label5[i]));
        add(Indexed("Label6", i), ControlData(panel.Label6[i]));
    }
    ForEachCheckBox(panel, [&add](const std::string& id, const lesson::CheckBox& box) {
        add(id, CheckData(box));
    });
    for (std::size_t i = 0; i < 8; ++i) {
        add(Indexed("Option1", i),
            OptionData(panel, panel.Option1[i], lesson::PenOption(static_cast<int>(i))));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        add(Indexed("Option2", i),
            OptionData(panel, panel.Option2[i], lesson::LineColourOption(static_cast<int>(i))));
    }
    add("Label8", ControlData(panel.Label8));
    add("Label9", ControlData(panel.Label9));
    add("Label10", ControlData(panel.Label10));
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

    // The panel's buttons, by their number; Command7 by its index.
    void ClickButton(int number, int index) {
        lesson::Panel& panel = window_.panel();
        lesson::Button* const buttons[] = {&panel.Command1, &panel.Command2, &panel.Command3,
                                           &panel.Command4, &panel.Command5, &panel.Command6};
        if (number == 7 && (index == 0 || index == 1)) panel.Command7[index].Click();
        if (number >= 1 && number <= 6) buttons[number - 1]->Click();
    }
    // A check box's new value, as the user's click left it: its behaviour
    // runs when the value differs from the data's.
    void SetCheck(const std::string& id, int value) {
        ForEachCheckBox(window_.panel(),
                        [&id, value](const std::string& boxId, lesson::CheckBox& box) {
                            if (boxId == id) box.SetValue(value);
                        });
    }
    // The one group of twelve option buttons, numbered as the logic's group.
    void SelectOption(int option) {
        if (option >= 0 && option < lesson::OptionGroup::kCount)
            window_.panel().options.Select(option);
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

// The page reads a shape's outline and fill by the design's codes.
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
        .function("clickButton", &WebFigure::ClickButton)
        .function("setCheck", &WebFigure::SetCheck)
        .function("selectOption", &WebFigure::SelectOption)
        .function("answerPrompt", &WebFigure::AnswerPrompt)
        .function("takePrompt", &WebFigure::TakePrompt)
        .function("takePageRequest", &WebFigure::TakePageRequest)
        .function("takeQuitRequest", &WebFigure::TakeQuitRequest)
        .function("panel", &WebFigure::Panel);
}
