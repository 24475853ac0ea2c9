// Pointer input on the drawing area: the press, move and release handlers,
// dispatched on the tool that is on.

#include <cassert>

#include "canvas/overlay_placement.h"
#include "lesson.h"
#include "model/pointer_drag.h"

namespace lesson {

namespace {

canvas::FigurePoint MovedPoint(model::DragTarget moved) {
    if (moved == model::DragTarget::kA) return canvas::FigurePoint::kA;
    if (moved == model::DragTarget::kB) return canvas::FigurePoint::kB;
    return canvas::FigurePoint::kP;
}

}  // namespace

canvas::LineItem& Lesson::CurrentSlotLine() {
    // The line button and the release of a line keep a free slot whenever
    // the line tool is on.
    assert(tools_.tool == Tool::kLine && 1 <= tools_.lineSlot &&
           tools_.lineSlot <= canvas::kLineSlots);
    return items_.straightLines[tools_.lineSlot - 1];
}

void Lesson::PointerDown(const PointerEvent& event) {
    if (event.button == kLeftButton) {
        if (tools_.tool == Tool::kFigure) model::PickDragTarget(state_, event.x, event.y);
        if (tools_.tool == Tool::kMemo) tools_.penDown = true;
        if (tools_.tool == Tool::kLine) {
            tools_.lineDragging = true;
            canvas::LineItem& line = CurrentSlotLine();
            line.borderColour = canvas::PaletteRgb(tools_.lineColour);
            canvas::SetLineEnds(line, event.x, event.y, event.x, event.y);
        }
    }
    if (event.button == kRightButton) {
        raster_.ClearRaster();
        DrawAngleMarks();
    }
    tools_.lastX = event.x;
    tools_.lastY = event.y;
}

void Lesson::PointerMove(const PointerEvent& event) {
    canvas::ShapeItem& cursor = items_.eraserCursor;
    cursor.top = event.y - cursor.height / 2;
    cursor.left = event.x - cursor.width / 2;

    if (tools_.tool == Tool::kFigure) {
        const model::DragTarget moved = model::DragFigure(state_, event.x, event.y);
        if (moved == model::DragTarget::kHandle) {
            RedrawFigure();
        } else if (moved != model::DragTarget::kNone) {
            canvas::PlacePointItems(state_, items_, MovedPoint(moved));
            if (!panel_.keepMarksBox.Ticked()) raster_.ClearRaster();
            UpdateAngleReadouts();
            DrawAngleMarks();
        }
    } else {
        if (tools_.tool == Tool::kMemo && tools_.penDown) {
            // Every repaint of the marks leaves the draw width at 1; the pen
            // draws with the width of the option that is selected.
            raster_.SetDrawWidth(MemoPenWidth());
            raster_.StrokeLine(tools_.lastX, tools_.lastY, event.x, event.y, tools_.penColour);
        }
        if (tools_.tool == Tool::kLine && tools_.lineDragging) {
            canvas::LineItem& line = CurrentSlotLine();
            line.x2 = event.x;
            line.y2 = event.y;
        }
    }
    tools_.lastX = event.x;
    tools_.lastY = event.y;
}

void Lesson::PointerUp(const PointerEvent& event) {
    // A release ends whatever the press began, even when the keyboard has
    // switched the tool in between: nothing may follow a pointer whose
    // button is up.
    state_.dragTarget = model::DragTarget::kNone;
    tools_.penDown = false;
    if (tools_.tool == Tool::kLine && tools_.lineDragging) {
        canvas::LineItem& line = CurrentSlotLine();
        line.x2 = event.x;
        line.y2 = event.y;
        panel_.lineSlotBoxes[tools_.lineSlot - 1].SetValue(1);
        tools_.lineDragging = false;
        tools_.lineSlot = FirstFreeLineSlot();
        // With every slot used the tool goes off as a click of the line
        // button turns it off.
        if (tools_.lineSlot == 0) ToggleLineTool();
    }
}

}  // namespace lesson
