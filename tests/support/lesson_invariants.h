#pragma once

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "canvas/overlay_items.h"
#include "canvas/overloaded.h"
#include "canvas/raster_layer.h"
#include "lesson/lesson.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"
#include "model/pointer_drag.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/option_rows.h"

namespace test_support {

// What must hold in the logic after every call a user can cause, whatever
// came before: the figure's geometry, the tools, the panel data that follows
// from them, the overlay's coordinates and the raster's colours.
class LessonInvariants {
  public:
    // The first rule the logic breaks, or an empty text.
    std::string FirstViolation(const lesson::Lesson& lesson) {
        std::string violation = FigureViolation(lesson.figure());
        if (violation.empty()) violation = ToolViolation(lesson);
        if (violation.empty()) violation = PanelViolation(lesson);
        if (violation.empty()) violation = OverlayViolation(lesson.items());
        if (violation.empty()) violation = RasterViolation(lesson.raster());
        return violation;
    }

  private:
    static std::string FigureViolation(const model::FigureState& s) {
        if (s.centerX != 425 || s.centerY != 325) return "the centre moved";
        for (const double angle : {s.angleP, s.angleA, s.angleB}) {
            // Written as a negated range so that NaN, which fails both comparisons, is reported
            // too; 360 itself must have wrapped to 0.
            if (!(0 <= angle && angle < 360)) return "an angle left [0, 360)";
        }
        // Recomputes the place from the angle; the tolerance of 1e-9 allows for rounding only, so
        // a point moved without its angle, or the reverse, shows up.
        const auto placed = [&](double angle, double x, double y) {
            const model::Point point = model::PlacePoint(s, angle);
            return std::fabs(point.x - x) <= 1e-9 && std::fabs(point.y - y) <= 1e-9;
        };
        if (!placed(s.angleP, s.pX, s.pY)) return "P is not where its angle puts it";
        if (!placed(s.angleA, s.aX, s.aY)) return "A is not where its angle puts it";
        if (!placed(s.angleB, s.bX, s.bY)) return "B is not where its angle puts it";
        // Single-precision arithmetic, exactly as the handle drag stores it.
        if (s.handleX - s.centerX != s.radius || s.handleY != s.centerY - s.radius) {
            // With radius 250 around (425, 325) the handle belongs at (675, 75).
            return "the handle is off the corner of the circle's box";
        }
        if (s.turnsA != 0 && s.turnsA != -1) return "turnsA is neither 0 nor -1";
        if (s.turnsB != 0 && s.turnsB != 1) return "turnsB is neither 0 nor 1";
        // A reset gives 250; a handle drag accepts only radii strictly inside.
        if (!(model::kRadiusLowerLimit < s.radius && s.radius < model::kRadiusUpperLimit)) {
            return "radius out of range";
        }
        // The range test relies on kHandle being the last enumerator.
        const int target = static_cast<int>(s.dragTarget);
        if (!(0 <= target && target <= static_cast<int>(model::DragTarget::kHandle))) {
            return "dragTarget out of 0..4";
        }
        return {};
    }

    static std::string ToolViolation(const lesson::Lesson& lesson) {
        const lesson::Tools& t = lesson.tools();
        if (t.memoPen.penDown() && !t.IsOn(t.memoPen)) return "the pen is down out of memo mode";
        if (t.line.dragging() && !t.IsOn(t.line)) return "a line drag out of straight-line mode";
        // The line tool that is on holds the first free slot, and none only
        // when every slot is used, which a step brought back can do while
        // the tool is on; a line dragged keeps its own slot.
        const std::optional<int> slot = t.line.slot();
        if (t.line.dragging() && !(slot && 0 <= *slot && *slot < canvas::kLineSlots)) {
            return "a line dragged without a slot";
        }
        if (t.IsOn(t.line) && !t.line.dragging() && slot != FirstFreeSlot(lesson.panel())) {
            return "straight-line mode off the first free slot";
        }
        if (!(0 <= lesson.traceCount() && lesson.traceCount() <= canvas::kTraceSlots)) {
            return "traceCount below 0 or beyond the trace slots";
        }
        return {};
    }

    static std::optional<int> FirstFreeSlot(const lesson::Panel& panel) {
        for (int k = 0; k < canvas::kLineSlots; ++k) {
            if (!panel.lineSlotBoxes[k].Ticked()) return k;
        }
        return std::nullopt;
    }

    static std::string PanelViolation(const lesson::Lesson& lesson) {
        const lesson::Tools& t = lesson.tools();
        const lesson::Panel& panel = lesson.panel();
        const canvas::OverlayItems& items = lesson.items();
        const bool memo = t.IsOn(t.memoPen);
        const bool line = t.IsOn(t.line);
        if (panel.memoButton.bold != memo) return "memo caption weight";
        if (panel.lineButton.bold != line) return "line caption weight";
        if (panel.gridButton.bold != lesson.gridShown()) return "grid caption weight";
        if (!EveryOptionEnabled(panel.thinPenOptions, memo) ||
            !EveryOptionEnabled(panel.thickPenOptions, memo)) {
            return "pen option enabled out of memo";
        }
        if (!EveryOptionEnabled(panel.lineColourOptions, line)) {
            return "line colour enabled out of line";
        }
        // The line of a free slot stays off the canvas, but while it is dragged.
        for (int k = 0; k < canvas::kLineSlots; ++k) {
            const bool dragged = t.line.dragging() && t.line.slot() == k;
            if (!panel.lineSlotBoxes[k].Ticked() && !dragged &&
                items.straightLines[k].x1 < canvas::kRasterWidth) {
                return "the line of a free slot is on the canvas";
            }
        }
        // Hidden or shown, the readouts always describe the figure.
        const model::AngleReadouts readouts = model::ComputeAngleReadouts(lesson.figure());
        if (panel.centralReadout.caption != readouts.central ||
            panel.inscribedReadout.caption != readouts.inscribed) {
            return "a readout does not describe the figure";
        }
        return {};
    }

    static std::string OverlayViolation(const canvas::OverlayItems& items) {
        std::string violation;
        const auto finite = [&violation](std::initializer_list<float> values, const char* what) {
            for (const float v : values) {
                if (!std::isfinite(v) && violation.empty()) violation = what;
            }
        };
        canvas::ForEachItem(
            items, canvas::Overloaded{
                       [&](const canvas::LineItem& line) {
                           finite({line.x1, line.y1, line.x2, line.y2}, "a line end not finite");
                       },
                       [&](const canvas::ShapeItem& shape) {
                           finite({shape.left, shape.top, shape.width, shape.height},
                                  "a shape's box not finite");
                       },
                       [&](const canvas::LabelItem& label) {
                           finite({label.left, label.top}, "a label's place not finite");
                       }});
        return violation;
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
        // std::memcpy: a sanitizer build copies a vector's assignment byte
        // by byte.
        checked_.resize(count);
        std::memcpy(checked_.data(), pixels, count * sizeof(canvas::Rgb));
        return {};
    }

    std::vector<canvas::Rgb> checked_;
};

}  // namespace test_support
