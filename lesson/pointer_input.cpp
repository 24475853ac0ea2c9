// Pointer input on the drawing area: the press, move and release handlers,
// dispatched on the tool state.

#include <cassert>

#include "canvas/overlay_placement.h"
#include "lesson_window.h"
#include "model/pointer_drag.h"

namespace lesson {

namespace {

canvas::FigurePoint MovedPoint(model::DragTarget moved) {
    if (moved == model::DragTarget::kA) return canvas::FigurePoint::kA;
    if (moved == model::DragTarget::kB) return canvas::FigurePoint::kB;
    return canvas::FigurePoint::kP;
}

}  // namespace

canvas::LineItem& LessonWindow::CurrentSlotLine() {
    // The line button and the commit keep a free slot whenever the mode is on.
    assert(state_.lineMode && 1 <= state_.lineSlot && state_.lineSlot <= canvas::kLineSlots);
    return items_.Line4[canvas::SlotLine(state_.lineSlot)];
}

void LessonWindow::gamenMouseDown(const PointerEvent& event) {
    if (event.button == kLeftButton) {
        if (InFigureState(state_)) model::PickDragTarget(state_, event.x, event.y);
        if (state_.memoMode) state_.penDown = true;
        if (state_.lineMode) {
            state_.lineDragging = true;
            canvas::LineItem& line = CurrentSlotLine();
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
        const model::DragTarget moved = model::DragFigure(state_, event.x, event.y);
        if (moved == model::DragTarget::kHandle) {
            RedrawFigure();
        } else if (moved != model::DragTarget::kNone) {
            canvas::PlacePointItems(state_, items_, MovedPoint(moved));
            if (!panel_.Check3.Ticked()) raster_.ClearRaster();
            UpdateAngleReadouts();
            DrawAngleMarks();
        }
    } else {
        if (state_.memoMode && state_.penDown) {
            // Every repaint of the marks leaves the draw width at 1; the pen
            // draws with the width of the option that is selected.
            raster_.SetDrawWidth(MemoPenWidth());
            raster_.StrokeLine(state_.lastX, state_.lastY, event.x, event.y, state_.penColor);
        }
        if (state_.lineMode && state_.lineDragging) {
            canvas::LineItem& line = CurrentSlotLine();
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
    state_.dragTarget = model::DragTarget::kNone;
    state_.penDown = false;
    if (state_.lineMode && state_.lineDragging) {
        canvas::LineItem& line = CurrentSlotLine();
        line.X2 = event.x;
        line.Y2 = event.y;
        panel_.Check1[canvas::SlotLine(state_.lineSlot)].SetValue(1);
        state_.lineDragging = false;
        state_.lineSlot = FirstFreeLineSlot();
        // With every slot used the mode ends as a click of the line button ends it.
        if (state_.lineSlot == 0) Command5Click();
    }
}

}  // namespace lesson
