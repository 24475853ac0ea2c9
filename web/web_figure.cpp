// The page's figure: the window's logic behind a small JavaScript API. For
// now the page shows the drawing area and its readouts; the panel's other
// controls join it later.

#include <emscripten/bind.h>

#include <cstdint>

#include "lesson/lesson_window.h"

namespace {

// The page has no print or quit button yet, so the logic never asks for
// these; should it, the prompt counts as cancelled and nothing is sent.
class PageFrontEnd : public lesson::FrontEnd {
  public:
    void Quit() override {}
    std::string PromptName(const std::string&, const std::string&) override { return {}; }
    bool PrintPage() override { return false; }
    void TellPrintOutcome() override {}
};

class WebFigure {
  public:
    // The pointer's calls carry the desktop's codes: button 1 left, 2 right,
    // 4 middle (for a move, the held buttons); shift 1 Shift, 2 Ctrl, 4 Alt.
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
    // alpha bytes. A view into the module's memory, valid until the next call.
    emscripten::val Pixels() {
        rgba_.resize(static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight * 4);
        const canvas::Rgb* pixels = window_.raster().pixels();
        for (std::size_t i = 0; i < rgba_.size() / 4; ++i) {
            rgba_[4 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
            rgba_[4 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
            rgba_[4 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
            rgba_[4 * i + 3] = 0xFF;
        }
        return emscripten::val(emscripten::typed_memory_view(rgba_.size(), rgba_.data()));
    }

    const canvas::OverlayItems& Items() const { return window_.items(); }
    std::string CentralText() const { return window_.panel().Label5[0].caption; }
    std::string InscribedText() const { return window_.panel().Label5[1].caption; }

  private:
    static lesson::PointerEvent Event(int button, int shift, float x, float y) {
        return {static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift), x, y};
    }

    PageFrontEnd frontEnd_;
    lesson::LessonWindow window_{frontEnd_};
    std::vector<std::uint8_t> rgba_;
};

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
        .field("Shape", &canvas::ShapeItem::Shape)
        .field("Left", &canvas::ShapeItem::Left)
        .field("Top", &canvas::ShapeItem::Top)
        .field("Width", &canvas::ShapeItem::Width)
        .field("Height", &canvas::ShapeItem::Height)
        .field("BorderColor", &canvas::ShapeItem::BorderColor)
        .field("BorderWidth", &canvas::ShapeItem::BorderWidth)
        .field("FillColor", &canvas::ShapeItem::FillColor)
        .field("FillStyle", &canvas::ShapeItem::FillStyle)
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
        .field("Left", &canvas::LabelItem::Left)
        .field("Top", &canvas::LabelItem::Top)
        .field("Visible", &canvas::LabelItem::Visible);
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
        .function("items", &WebFigure::Items)
        .function("centralText", &WebFigure::CentralText)
        .function("inscribedText", &WebFigure::InscribedText);
}
