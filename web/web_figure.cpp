// The page's figure: the model and the canvas behind a small JavaScript API.
// For now it covers start-up and dragging the figure; the window's other
// handlers join once they live outside the desktop toolkit.

#include <emscripten/bind.h>

#include <cstdint>

#include "canvas/angle_mark_painter.h"
#include "canvas/overlay_placement.h"
#include "canvas/redraw_figure.h"
#include "model/pointer_drag.h"

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

canvas::FigurePoint MovedPoint(model::DragResult result) {
    if (result == model::kMovedA) return canvas::FigurePoint::kA;
    if (result == model::kMovedB) return canvas::FigurePoint::kB;
    return canvas::FigurePoint::kP;
}

class WebFigure {
  public:
    // The drawing area as the window shows it after start-up: no readouts, no
    // auxiliary diameter, no eraser cursor, no arc band.
    WebFigure() : items_(canvas::BuildOverlayItems()) {
        AddHiddenGrid();
        items_.Line1[2].Visible = false;
        items_.Label2[4].Visible = false;
        items_.Shape1.Visible = false;
        model::SetStartupFigure(state_);
        readouts_ = canvas::RedrawFigure(state_, raster_, items_, options_).readouts;
    }

    void PointerDown(int button, float x, float y) {
        if (button == kLeftButton) model::PickDragTarget(state_, x, y);
        // A right press wipes the raster back to the marks alone.
        if (button == kRightButton) {
            raster_.ClearRaster();
            canvas::DrawAngleMarks(state_, raster_, options_);
        }
    }

    void PointerMove(float x, float y) {
        canvas::ShapeItem& cursor = items_.Shape1;
        cursor.Top = y - cursor.Height / 2;
        cursor.Left = x - cursor.Width / 2;
        const model::DragResult result = model::DragFigure(state_, x, y);
        if (result == model::kRadiusChanged) {
            readouts_ = canvas::RedrawFigure(state_, raster_, items_, options_).readouts;
        } else if (result != model::kNothingMoved) {
            canvas::PlacePointItems(state_, items_, MovedPoint(result));
            raster_.ClearRaster();
            readouts_ = model::ComputeAngleReadouts(state_);
            canvas::DrawAngleMarks(state_, raster_, options_);
        }
    }

    void PointerUp() { state_.dragTarget = model::kNoTarget; }

    // The raster's pixels as the page's canvas takes them: red, green, blue,
    // alpha bytes. A view into the module's memory, valid until the next call.
    emscripten::val Pixels() {
        rgba_.resize(static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight * 4);
        const canvas::Rgb* pixels = raster_.pixels();
        for (std::size_t i = 0; i < rgba_.size() / 4; ++i) {
            rgba_[4 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
            rgba_[4 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
            rgba_[4 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
            rgba_[4 * i + 3] = 0xFF;
        }
        return emscripten::val(emscripten::typed_memory_view(rgba_.size(), rgba_.data()));
    }

    const canvas::OverlayItems& Items() const { return items_; }
    std::string CentralText() const { return readouts_.central; }
    std::string InscribedText() const { return readouts_.inscribed; }

  private:
    void AddHiddenGrid() {
        canvas::SetLineEnds(items_.Line2[0], 0, 0, 875, 0);
        items_.Line2[0].Visible = false;
        for (int i = 1; i <= 25; ++i) {
            canvas::AddLineCopy(items_.Line2);
            canvas::SetLineEnds(items_.Line2[i], 0, 25 * i, 875, 25 * i);
        }
        canvas::SetLineEnds(items_.Line3[0], 0, 0, 0, 625);
        items_.Line3[0].Visible = false;
        for (int i = 1; i <= 34; ++i) {
            canvas::AddLineCopy(items_.Line3);
            canvas::SetLineEnds(items_.Line3[i], 25 * i, 0, 25 * i, 625);
        }
    }

    model::FigureState state_;
    canvas::RasterLayer raster_;
    canvas::OverlayItems items_;
    canvas::MarkOptions options_;
    model::AngleReadouts readouts_;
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
