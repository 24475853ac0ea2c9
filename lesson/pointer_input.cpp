// Pointer input on the drawing area: the press, move and release handlers,
// dispatched on the tool state.

#include "canvas/overlay_placement.h"
#include "lesson_window.h"
#include "model/pointer_drag.h"

namespace lesson {

namespace {

constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kRightButton = 2;

canvas::FigurePoint MovedPoint(model::DragResult result) {
    if (result == model::kMovedA) return canvas::FigurePoint::kA;
    if (result == model::kMovedB) return canvas::FigurePoint::kB;
    return canvas::FigurePoint::kP;
}

}  // namespace

void LessonWindow::gamenMouseDown(const PointerEvent& event) {
    if (event.button == kLeftButton) {
        if (InFigureState(state_)) model::PickDragTarget(state_, event.x, event.y);
        if (state_.memoMode == 1) state_.penDown = 1;
        if (state_.lineMode == 1) {
            state_.lineDragging = 1;
            canvas::LineItem& line = items_.Line4[static_cast<std::size_t>(state_.lineSlot - 1)];
            line.BorderColor = canvas::PaletteRgb(state_.lineColor);
            canvas::SetLineEnds(line, event.x, event.y, event.x, event.y);
        }
    }
    if (event.button == kRightButton) {
        raster_.ClearRaster();
        DrawAngleMarks();
    }
    state_.lastX = event.x;
    state_.lastY = event.y;
}

void LessonWindow::gamenMouseMove(const PointerEvent& event) {
    canvas::ShapeItem& cursor = items_.Shape1;
    cursor.Top = event.y - cursor.Height / 2;
    cursor.Left = event.x - cursor.Width / 2;

    if (InFigureState(state_)) {
        const model::DragResult result = model::DragFigure(state_, event.x, event.y);
        if (result == model::kRadiusChanged) {
            RedrawFigure();
        } else if (result != model::kNothingMoved) {
            canvas::PlacePointItems(state_, items_, MovedPoint(result));
            if (panel_.Check3.Value() == 0) raster_.ClearRaster();
            UpdateAngleReadouts();
            DrawAngleMarks();
        }
    } else {
        if (state_.memoMode == 1 && state_.penDown == 1) {
            // Every repaint of the marks leaves the draw width at 1; the pen
            // draws with the width of the option that is selected.
            raster_.SetDrawWidth(MemoPenWidth());
            raster_.StrokeLine(state_.lastX, state_.lastY, event.x, event.y, state_.penColor);
        }
        if (state_.lineMode == 1 && state_.lineDragging == 1) {
            canvas::LineItem& line = items_.Line4[static_cast<std::size_t>(state_.lineSlot - 1)];
            line.X2 = event.x;
            line.Y2 = event.y;
        }
    }
    state_.lastX = event.x;
    state_.lastY = event.y;
}

void LessonWindow::gamenMouseUp(const PointerEvent& event) {
    // A release ends whatever the press began, even when the keyboard has
    // switched the tool in between: nothing may follow a pointer whose
    // button is up.
    state_.dragTarget = model::kNoTarget;
    state_.penDown = 0;
    if (state_.lineMode == 1 && state_.lineDragging == 1) {
        const auto slot = static_cast<std::size_t>(state_.lineSlot - 1);
        canvas::LineItem& line = items_.Line4[slot];
        line.X2 = event.x;
        line.Y2 = event.y;
        panel_.Check1[slot].SetValue(1);
        state_.lineDragging = 0;
        state_.lineSlot = FirstFreeLineSlot();
        // With every slot used the mode ends as a click of the line button ends it.
        if (state_.lineSlot == 0) Command5Click();
    }
}

}  // namespace lesson
