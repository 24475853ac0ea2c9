#pragma once

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "canvas/overlay_items.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"
#include "model/pointer_drag.h"
#include "tests/canvas/raster_inspection.h"
#include "ui/main_window.h"

// What must hold in the window after every event a user can cause, whatever
// came before: the figure's geometry, the tool modes and their captions, the
// readouts, the raster's colours and the overlay's coordinates.
class FigureInvariants {
  public:
    // The first rule the window breaks, or an empty text.
    std::string FirstViolation(ui::MainWindow& window) {
        std::string violation = FigureViolation(window.figure());
        if (violation.empty()) violation = PanelViolation(window);
        if (violation.empty()) violation = OverlayViolation(window.items());
        if (violation.empty()) violation = RasterViolation(window.raster());
        return violation;
    }

  private:
    static std::string FigureViolation(const model::FigureState& s) {
        if (s.centerX != 425 || s.centerY != 325) return "the centre moved";
        for (const double angle : {s.angleP, s.angleA, s.angleB}) {
            if (!(0 <= angle && angle < 360)) return "an angle left [0, 360)";
        }
        const auto placed = [&](double angle, double x, double y) {
            const model::Point point = model::PlacePoint(s, angle);
            return std::fabs(point.x - x) <= 1e-9 && std::fabs(point.y - y) <= 1e-9;
        };
        if (!placed(s.angleP, s.pX, s.pY)) return "P is not where its angle puts it";
        if (!placed(s.angleA, s.aX, s.aY)) return "A is not where its angle puts it";
        if (!placed(s.angleB, s.bX, s.bY)) return "B is not where its angle puts it";
        // Single-precision arithmetic, exactly as the handle drag stores it.
        if (s.handleX - s.centerX != s.radius || s.handleY != s.centerY - s.radius) {
            return "the handle is off the corner of the circle's box";
        }
        if (s.turnsA != 0 && s.turnsA != -1) return "turnsA is neither 0 nor -1";
        if (s.turnsB != 0 && s.turnsB != 1) return "turnsB is neither 0 nor 1";
        // A reset gives 250; a handle drag accepts only radii strictly inside.
        if (!(model::kRadiusLowerLimit < s.radius && s.radius < model::kRadiusUpperLimit)) {
            return "radius out of range";
        }
        if (s.memoMode && s.lineMode) return "memo and straight-line mode both on";
        if (s.penDown && !s.memoMode) return "the pen is down out of memo mode";
        if (s.lineDragging && !s.lineMode) return "a line drag out of straight-line mode";
        if (s.lineMode && !(1 <= s.lineSlot && s.lineSlot <= canvas::kLineSlots)) {
            return "straight-line mode without a slot";
        }
        if (!(0 <= s.traceCount && s.traceCount <= canvas::kTraceSlots)) {
            return "traceCount out of 0..5";
        }
        const int target = static_cast<int>(s.dragTarget);
        if (!(0 <= target && target <= static_cast<int>(model::DragTarget::kHandle))) {
            return "dragTarget out of 0..4";
        }
        return {};
    }

    static std::string PanelViolation(ui::MainWindow& window) {
        const model::FigureState& s = window.figure();
        const ui::Panel& panel = window.panel();
        if (ui::FontBold(panel.Command3) != s.memoMode) return "memo caption weight";
        if (ui::FontBold(panel.Command5) != s.lineMode) return "line caption weight";
        if (ui::FontBold(panel.Command4) != s.gridShown) return "grid caption weight";
        for (const QRadioButton* option : panel.Option1) {
            if (option->isEnabled() != s.memoMode) return "pen option enabled out of memo";
        }
        for (const QRadioButton* option : panel.Option2) {
            if (option->isEnabled() != s.lineMode) return "line colour enabled out of line";
        }
        // The line of a free slot stays off the canvas, but while it is dragged.
        for (int k = 0; k < canvas::kLineSlots; ++k) {
            const canvas::LineItem& line = window.items().Line4[k];
            const bool dragged = s.lineDragging && s.lineSlot == k + 1;
            if (panel.Check1[k]->Value() == 0 && !dragged && line.X1 < canvas::kRasterWidth) {
                return "the line of a free slot is on the canvas";
            }
        }
        // Hidden or shown, the readouts always describe the figure.
        const model::AngleReadouts readouts = model::ComputeAngleReadouts(s);
        if (panel.Label5[0]->text().toStdString() != readouts.central ||
            panel.Label5[1]->text().toStdString() != readouts.inscribed) {
            return "a readout does not describe the figure";
        }
        return {};
    }

    static std::string OverlayViolation(const canvas::OverlayItems& items) {
        const auto finite = [](std::initializer_list<float> values) {
            for (const float v : values) {
                if (!std::isfinite(v)) return false;
            }
            return true;
        };
        for (const auto* group :
             {&items.Line1, &items.Line2, &items.Line3, &items.Line4, &items.Line5}) {
            for (const canvas::LineItem& line : *group) {
                if (!finite({line.X1, line.Y1, line.X2, line.Y2})) return "a line end not finite";
            }
        }
        for (const canvas::ShapeItem* shape : {&items.Shape1, &items.Shape2, &items.Shape3}) {
            if (!finite({shape->Left, shape->Top, shape->Width, shape->Height})) {
                return "a shape's box not finite";
            }
        }
        for (const auto* group : {&items.Label2, &items.Label3}) {
            for (const canvas::LabelItem& label : *group) {
                if (!finite({label.Left, label.Top})) return "a label's place not finite";
            }
        }
        if (!finite({items.Label7.Left, items.Label7.Top})) return "the name label not finite";
        return {};
    }

    // Scans the pixels only when they differ from the last picture found
    // sound; comparing is far cheaper than classifying every pixel.
    std::string RasterViolation(const canvas::RasterLayer& raster) {
        const std::size_t count =
            static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight;
        const canvas::Rgb* pixels = raster.pixels();
        if (checked_.size() == count &&
            std::memcmp(checked_.data(), pixels, count * sizeof(canvas::Rgb)) == 0) {
            return {};
        }
        if (!canvas_test::OnlyPaletteColours(pixels, count)) {
            return "a raster pixel is not a palette colour";
        }
        checked_.assign(pixels, pixels + count);
        return {};
    }

    std::vector<canvas::Rgb> checked_;
};
