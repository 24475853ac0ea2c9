// The page's figure: the window's logic behind a small JavaScript API. The
// page shows the panel data, the raster and the overlay items after each
// call, and turns its controls' clicks and the pointer into these calls.

#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "canvas/overloaded.h"
#include "lesson/caption_fit.h"
#include "lesson/figure_description.h"
#include "lesson/lesson.h"
#include "lesson/panel_controls.h"
#include "lesson/translation.h"
#include "lesson/window_layout.h"

namespace {

// What the lesson asked of the page in its last call: the name prompt, the
// browser's print of the page as it shows, the end of the program. The page
// looks after each call.
class PageFrontEnd : public lesson::FrontEnd {
  public:
    struct Prompt {
        std::string title;
        std::string message;
    };

    std::optional<Prompt> TakePrompt() { return std::exchange(prompt_, std::nullopt); }
    bool PageRequested() const { return pageRequested_; }
    bool TakePageRequest() { return std::exchange(pageRequested_, false); }
    bool TakeQuitRequest() { return std::exchange(quitRequested_, false); }

    void Quit() override { quitRequested_ = true; }
    void AskName(const std::string& title, const std::string& message) override {
        prompt_ = Prompt{title, message};
    }
    void SendPage() override { pageRequested_ = true; }

  private:
    std::optional<Prompt> prompt_;
    bool pageRequested_ = false;
    bool quitRequested_ = false;
};

// A control's data with its kind and the name assistive technology reads,
// as the desktop's widgets give them.
emscripten::val ControlData(const lesson::Control& control, const char* kind,
                            std::string_view spoken) {
    emscripten::val data = emscripten::val::object();
    data.set("kind", std::string(kind));
    data.set("spoken", std::string(spoken));
    data.set("caption", control.caption);
    data.set("enabled", control.enabled);
    data.set("visible", control.visible);
    data.set("pixelSize", control.fittedPixelSize ? emscripten::val(*control.fittedPixelSize)
                                                  : emscripten::val::null());
    return data;
}

emscripten::val ReadoutData(const lesson::ControlEntry& name, const lesson::Readout& readout) {
    return ControlData(readout, "readout", lesson::SpokenName(name, readout));
}

emscripten::val ButtonData(const lesson::ControlEntry& name, const lesson::Button& button) {
    emscripten::val data = ControlData(button, "button", lesson::SpokenName(name, button));
    data.set("bold", button.bold);
    return data;
}

emscripten::val CheckData(const lesson::ControlEntry& name, const lesson::CheckBox& box) {
    emscripten::val data = ControlData(box, "checkBox", lesson::SpokenName(name));
    data.set("checked", box.Ticked());
    return data;
}

emscripten::val OptionData(const lesson::Panel& panel, const lesson::ControlEntry& name,
                           const lesson::OptionButton& option, int number) {
    emscripten::val data = ControlData(option, "option", lesson::SpokenName(name));
    data.set("checked", panel.options.Selected() == number);
    return data;
}

// The panel data under the page's element ids.
emscripten::val PanelData(const lesson::Panel& panel) {
    emscripten::val data = emscripten::val::object();
    data.set("windowTitle", panel.windowTitle);
    const auto id = [](const lesson::ControlEntry& name) { return std::string(name.id); };
    lesson::ForEachControl(
        panel,
        canvas::Overloaded{
            [&](const lesson::ControlEntry& name, const lesson::Label& label) {
                data.set(id(name), ControlData(label, "label", lesson::SpokenName(name)));
            },
            [&](const lesson::ControlEntry& name, const lesson::Readout& readout) {
                data.set(id(name), ReadoutData(name, readout));
            },
            [&](const lesson::ControlEntry& name, const lesson::Button& button) {
                data.set(id(name), ButtonData(name, button));
            },
            [&](const lesson::ControlEntry& name, const lesson::CheckBox& box) {
                data.set(id(name), CheckData(name, box));
            },
            [&](const lesson::ControlEntry& name, const lesson::OptionButton& option, int number) {
                data.set(id(name), OptionData(panel, name, option, number));
            }});
    return data;
}

// Everything the page shows of the panel, as one text to compare.
// Written over the text's old contents, whose room it reuses: the page
// looks at every step.
void WritePanelFingerprint(const lesson::Panel& panel, std::string& text) {
    text.assign(panel.windowTitle);
    const auto add = [&text](const lesson::Control& control, bool flag) {
        text.append(control.caption);
        text.push_back(static_cast<char>(control.fittedPixelSize.value_or(0)));
        text.push_back(control.enabled ? '1' : '0');
        text.push_back(control.visible ? '1' : '0');
        text.push_back(flag ? '1' : '0');
    };
    lesson::ForEachControl(
        panel,
        canvas::Overloaded{
            [&](const lesson::ControlEntry&, const lesson::Label& label) { add(label, false); },
            [&](const lesson::ControlEntry&, const lesson::Button& button) {
                add(button, button.bold);
            },
            [&](const lesson::ControlEntry&, const lesson::CheckBox& box) {
                add(box, box.Ticked());
            },
            [&](const lesson::ControlEntry&, const lesson::OptionButton& option, int number) {
                add(option, panel.options.Selected() == number);
            }});
}

// Two pixels of a row as one word, and four compared as two words, for the
// scans that compare rows: a drag step's boxes are mostly pixels painted
// again in their own colours, so the scans pass over long runs of equal
// pixels, a few words at a time.
std::uint64_t PixelPair(const canvas::Rgb* pixels) {
    std::uint64_t pair;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}
bool SameFour(const canvas::Rgb* a, const canvas::Rgb* b) {
    return ((PixelPair(a) ^ PixelPair(b)) | (PixelPair(a + 2) ^ PixelPair(b + 2))) == 0;
}

// The first x in [x, end) at which rows a and b differ, else end.
int FirstDifference(const canvas::Rgb* a, const canvas::Rgb* b, int x, int end) {
    while (x + 4 <= end && SameFour(a + x, b + x))
        x += 4;
    while (x < end && a[x] == b[x])
        ++x;
    return x;
}

// One past the last x in [first, end) at which rows a and b differ, as they
// do at first.
int DifferenceEnd(const canvas::Rgb* a, const canvas::Rgb* b, int first, int end) {
    while (end - 4 > first && SameFour(a + end - 4, b + end - 4))
        end -= 4;
    while (a[end - 1] == b[end - 1])
        --end;
    return end;
}

class WebLesson {
  public:
    // The pointer's calls carry the desktop's codes, lesson::kLeftButton and
    // its neighbours (for a move, the held buttons), and lesson::kShiftKey
    // and its neighbours.
    void PointerDown(int button, int modifiers, float x, float y) {
        lesson_.PointerDown(Event(button, modifiers, x, y));
    }
    void PointerMove(int buttons, int modifiers, float x, float y) {
        lesson_.PointerMove(Event(buttons, modifiers, x, y));
    }
    void PointerUp(int button, int modifiers, float x, float y) {
        lesson_.PointerUp(Event(button, modifiers, x, y));
    }

    // The fingers on the drawing area, each under the page's number for it,
    // besides the pointer events of the first: two or three tapped together
    // take back the last step or bring it again, and a lift answers whether
    // it did.
    void TouchDown(int finger, float x, float y) { lesson_.TouchDown({finger, x, y}); }
    void TouchMove(int finger, float x, float y) { lesson_.TouchMove({finger, x, y}); }
    bool TouchUp(int finger, float x, float y) { return lesson_.TouchUp({finger, x, y}); }
    void TouchCancel() { lesson_.TouchCancel(); }

    // Taking back the last step, bringing back the last one taken back;
    // each answers whether it did.
    bool Undo() { return lesson_.Undo(); }
    bool Redo() { return lesson_.Redo(); }

    // The keyboard's figure steps, as the desktop's drawing area takes its
    // keys: a letter key's code selects what the arrows move, and a step
    // moves it by sign, large with Shift. Each answers whether it took effect.
    bool SelectForKey(int key) { return lesson_.SelectForKeys(lesson::KeySelectionFor(key)); }
    bool StepKeySelection(int sign, bool large) { return lesson_.StepKeySelection(sign, large); }
    // Where the page rings the keys' selection, {x, y}, or null.
    emscripten::val KeySelectionPlace() const {
        const std::optional<model::Point> place = lesson_.keySelectionPlace();
        if (!place) return emscripten::val::null();
        emscripten::val at = emscripten::val::object();
        at.set("x", place->x);
        at.set("y", place->y);
        return at;
    }
    std::string Description() const {
        return lesson::DescribeFigure(lesson_.figure(), lesson_.keySelection());
    }

    // The figure as the address's fragment carries it, and the lesson opened
    // at a fragment's figure; a fragment that does not read changes nothing
    // and answers false.
    std::string FigureLink() const { return lesson::WriteFigureLink(lesson_.figureLink()); }
    bool OpenFigureLink(const std::string& fragment) {
        const std::optional<lesson::FigureLink> link = lesson::ParseFigureLink(fragment);
        if (link) lesson_.OpenFigure(*link);
        return link.has_value();
    }

    // The raster's pixels as the page's canvas takes them: red, green, blue,
    // alpha bytes, row by row. A view into the module's memory that holds for
    // the figure's life, as the block keeps its place and the memory never
    // grows; takeChangedBoxes() brings it up to date.
    emscripten::val Pixels() const {
        return emscripten::val(
            emscripten::typed_memory_view(rgba_.size() * sizeof(std::uint32_t),
                                          reinterpret_cast<const std::uint8_t*>(rgba_.data())));
    }
    // The boxes of pixels that changed since the last call, the whole raster
    // at the first, converted for the page. A drag step paints over a large
    // part of the raster, mostly with the colours already there, and the page
    // puts only the boxes of the pixels that differ on its canvas.
    std::vector<canvas::PixelBox> TakeChangedBoxes() {
        const std::vector<canvas::PixelBox> painted = lesson_.raster().TakeChangedBoxes();
        if (given_.empty()) return {GiveWholeRaster()};
        std::vector<canvas::PixelBox> changed;
        for (const canvas::PixelBox& box : painted) {
            const canvas::PixelBox differing = ConvertBox(box);
            if (!differing.empty()) changed.push_back(differing);
        }
        return changed;
    }

    // A click on the panel's control with this page element id, as the
    // user's click left its input: a button runs its behaviour; a check box
    // takes the new value (its behaviour runs when the value differs from
    // the data's); an option button that the click selected becomes the
    // group's selection.
    void Click(const std::string& id, bool checked) {
        lesson::Panel& panel = lesson_.panel();
        const auto is = [&id](const lesson::ControlEntry& name) { return name.id == id; };
        lesson::ForEachControl(
            panel,
            canvas::Overloaded{
                [](const lesson::ControlEntry&, const lesson::Label&) {},
                [&](const lesson::ControlEntry& name, const lesson::Button& button) {
                    if (is(name)) button.Click();
                },
                [&](const lesson::ControlEntry& name, lesson::CheckBox& box) {
                    if (is(name)) box.SetValue(checked ? 1 : 0);
                },
                [&](const lesson::ControlEntry& name, const lesson::OptionButton&, int number) {
                    if (is(name) && checked) panel.options.Select(number);
                }});
    }

    // The prompt's answer. The browser's print dialog tells the page nothing
    // of what became of the page, so a page sent counts as taken at once:
    // the page then shows the name and prints what it shows.
    void NameGiven(const std::string& name) {
        lesson_.NameGiven(name);
        if (frontEnd_.PageRequested()) lesson_.PrintTaken();
    }
    void NameCancelled() { lesson_.NameCancelled(); }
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

    emscripten::val Panel() const { return PanelData(lesson_.panel()); }

    // What changed since the last look, everything at the first: each item
    // that moved or changed, {name, item}, in the order the window paints
    // them. A drag step changes a few items, and the page shows only these.
    emscripten::val TakeChangedItems() {
        const canvas::OverlayItems& items = lesson_.items();
        const bool first = !sentItems_;
        if (first) sentItems_ = items;
        emscripten::val changed = emscripten::val::array();
        canvas::ForEachNamedItem(
            [&](const canvas::ItemName& name, const auto& item, auto& sent) {
                if (!first && item == sent) return;
                sent = item;
                emscripten::val change = emscripten::val::object();
                change.set("name", name.text());
                change.set("item", emscripten::val(item));
                changed.call<void>("push", change);
            },
            items, *sentItems_);
        return changed;
    }
    emscripten::val TakeChangedPanel() {
        WritePanelFingerprint(lesson_.panel(), shownPanel_);
        if (shownPanel_ == sentPanel_) return emscripten::val::null();
        std::swap(shownPanel_, sentPanel_);
        return Panel();
    }
    // Fits the panel's captions into their rooms (lesson::FitCaptions) as the
    // page lays them out: measure(id, caption, pixelSize, bold) answers
    // {width, height} in window pixels, rounded up.
    void FitCaptions(const emscripten::val& measure) {
        lesson::FitCaptions(lesson_.panel(), [&measure](const lesson::ControlEntry& entry,
                                                        const std::string& caption, int pixelSize,
                                                        bool bold) {
            const emscripten::val extent = measure(std::string(entry.id), caption, pixelSize, bold);
            return lesson::CaptionExtent{extent["width"].as<int>(), extent["height"].as<int>()};
        });
    }
    // The drawing area's name for assistive technology, as the desktop's.
    static std::string FigureName() { return lesson::Tr(lesson::kFigureName); }

  private:
    // A pixel's red, green, blue and opaque alpha bytes in the memory's
    // order, as one word: WebAssembly's memory is little-endian, so the
    // first byte is the word's lowest.
    static std::uint32_t RgbaWord(canvas::Rgb pixel) {
        return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
    }

    // The first look: every pixel, as the page's canvas starts blank.
    canvas::PixelBox GiveWholeRaster() {
        const canvas::Rgb* pixels = lesson_.raster().pixels();
        given_.assign(pixels, pixels + rgba_.size());
        std::transform(given_.begin(), given_.end(), rgba_.begin(), RgbaWord);
        return {
            .left = 0, .top = 0, .right = canvas::kRasterWidth, .bottom = canvas::kRasterHeight};
    }

    // Converts the pixels of the box that differ from the page's, and
    // answers the box round them. The differing pixels of a row lie between
    // its first and its last, which a scan from either end finds.
    canvas::PixelBox ConvertBox(const canvas::PixelBox box) {
        canvas::PixelBox differing;
        for (int y = box.top; y < box.bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * canvas::kRasterWidth;
            const canvas::Rgb* now = lesson_.raster().pixels() + row;
            canvas::Rgb* given = given_.data() + row;
            const int first = FirstDifference(now, given, box.left, box.right);
            if (first == box.right) continue;
            const int end = DifferenceEnd(now, given, first, box.right);
            std::uint32_t* to = rgba_.data() + row;
            for (int x = first; x < end; ++x) {
                given[x] = now[x];
                to[x] = RgbaWord(now[x]);
            }
            differing.Include({.left = first, .top = y, .right = end, .bottom = y + 1});
        }
        return differing;
    }

    static lesson::PointerEvent Event(int button, int modifiers, float x, float y) {
        return {.button = static_cast<std::int16_t>(button),
                .modifiers = static_cast<std::int16_t>(modifiers),
                .x = x,
                .y = y};
    }

    PageFrontEnd frontEnd_;
    lesson::Lesson lesson_{frontEnd_};
    std::optional<canvas::OverlayItems> sentItems_;
    std::string sentPanel_;
    std::string shownPanel_;
    std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(
        static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight);
    // The raster as the page was last given it, in the raster's own colour
    // words; none before the first look.
    std::vector<canvas::Rgb> given_;
};

// The page's overlay script reads a shape's outline and fill as the numbers
// of ShapeKind and FillStyleKind.
int ShapeCode(const canvas::ShapeItem& shape) {
    return static_cast<int>(shape.shape);
}
void SetShapeCode(canvas::ShapeItem& shape, int code) {
    shape.shape = static_cast<canvas::ShapeKind>(code);
}
// The language of every text the lesson gives the page from now on; a
// lesson made before keeps its captions.
void SetLanguage(const std::string& language) {
    lesson::SetLanguage(language);
}

int FillStyleCode(const canvas::ShapeItem& shape) {
    return static_cast<int>(shape.fillStyle);
}
void SetFillStyleCode(canvas::ShapeItem& shape, int code) {
    shape.fillStyle = static_cast<canvas::FillStyleKind>(code);
}

}  // namespace

EMSCRIPTEN_BINDINGS(figure) {
    using canvas::LabelItem;
    using canvas::LineItem;
    using canvas::ShapeItem;
    using emscripten::value_object;
    value_object<LineItem>("LineItem")
        .field("x1", &LineItem::x1)
        .field("y1", &LineItem::y1)
        .field("x2", &LineItem::x2)
        .field("y2", &LineItem::y2)
        .field("borderColour", &LineItem::borderColour)
        .field("borderWidth", &LineItem::borderWidth)
        .field("visible", &LineItem::visible);
    value_object<ShapeItem>("ShapeItem")
        .field("shape", &ShapeCode, &SetShapeCode)
        .field("left", &ShapeItem::left)
        .field("top", &ShapeItem::top)
        .field("width", &ShapeItem::width)
        .field("height", &ShapeItem::height)
        .field("borderColour", &ShapeItem::borderColour)
        .field("borderWidth", &ShapeItem::borderWidth)
        .field("fillColour", &ShapeItem::fillColour)
        .field("fillStyle", &FillStyleCode, &SetFillStyleCode)
        .field("visible", &ShapeItem::visible);
    value_object<canvas::LabelFont>("LabelFont")
        .field("face", &canvas::LabelFont::face)
        .field("points", &canvas::LabelFont::points)
        .field("bold", &canvas::LabelFont::bold);
    value_object<LabelItem>("LabelItem")
        .field("caption", &LabelItem::caption)
        .field("font", &LabelItem::font)
        .field("foreColour", &LabelItem::foreColour)
        .field("backColour", &LabelItem::backColour)
        .field("backOpaque", &LabelItem::backOpaque)
        .field("left", &LabelItem::left)
        .field("top", &LabelItem::top)
        .field("visible", &LabelItem::visible);
    value_object<canvas::PixelBox>("PixelBox")
        .field("left", &canvas::PixelBox::left)
        .field("top", &canvas::PixelBox::top)
        .field("right", &canvas::PixelBox::right)
        .field("bottom", &canvas::PixelBox::bottom);
    emscripten::register_vector<canvas::PixelBox>("PixelBoxes");
    emscripten::class_<WebLesson>("Lesson")
        .constructor<>()
        .function("pointerDown", &WebLesson::PointerDown)
        .function("pointerMove", &WebLesson::PointerMove)
        .function("pointerUp", &WebLesson::PointerUp)
        .function("touchDown", &WebLesson::TouchDown)
        .function("touchMove", &WebLesson::TouchMove)
        .function("touchUp", &WebLesson::TouchUp)
        .function("touchCancel", &WebLesson::TouchCancel)
        .function("undo", &WebLesson::Undo)
        .function("redo", &WebLesson::Redo)
        .function("pixels", &WebLesson::Pixels)
        .function("takeChangedBoxes", &WebLesson::TakeChangedBoxes)
        .function("click", &WebLesson::Click)
        .function("nameGiven", &WebLesson::NameGiven)
        .function("nameCancelled", &WebLesson::NameCancelled)
        .function("takePrompt", &WebLesson::TakePrompt)
        .function("takePageRequest", &WebLesson::TakePageRequest)
        .function("takeQuitRequest", &WebLesson::TakeQuitRequest)
        .function("panel", &WebLesson::Panel)
        .function("takeChangedItems", &WebLesson::TakeChangedItems)
        .function("takeChangedPanel", &WebLesson::TakeChangedPanel)
        .function("selectForKey", &WebLesson::SelectForKey)
        .function("stepKeySelection", &WebLesson::StepKeySelection)
        .function("keySelectionPlace", &WebLesson::KeySelectionPlace)
        .function("description", &WebLesson::Description)
        .function("figureLink", &WebLesson::FigureLink)
        .function("openFigureLink", &WebLesson::OpenFigureLink)
        .function("fitCaptions", &WebLesson::FitCaptions)
        .class_function("figureName", &WebLesson::FigureName);
    // What the page's scripts take from the lesson rather than write again.
    emscripten::constant("leftButton", lesson::kLeftButton);
    emscripten::constant("rightButton", lesson::kRightButton);
    emscripten::constant("middleButton", lesson::kMiddleButton);
    emscripten::constant("shiftKey", lesson::kShiftKey);
    emscripten::constant("ctrlKey", lesson::kCtrlKey);
    emscripten::constant("altKey", lesson::kAltKey);
    emscripten::constant("circleShape", static_cast<int>(canvas::ShapeKind::kCircle));
    emscripten::constant("solidFill", static_cast<int>(canvas::FillStyleKind::kSolid));
    emscripten::constant("minchoFace", std::string(canvas::kMinchoFace));
    emscripten::constant("gothicFace", std::string(canvas::kGothicFace));
    emscripten::constant("selectionRingRadius", lesson::kSelectionRingRadius);
    emscripten::function("fontPixelSize", &canvas::PixelSize);
    emscripten::function("setLanguage", &SetLanguage);
}
