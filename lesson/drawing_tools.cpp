// The memo pen and the straight-line tool: their mode buttons, the slot
// boxes, the pen options and the line-colour options.

#include "canvas/overlay_placement.h"
#include "lesson_window.h"

namespace lesson {

namespace {

struct Pen {
    model::PaletteIndex colour;
    std::int16_t drawWidth;
    bool eraser;
};

// Indices 0..3 are the thin row, 4..7 the thick row.
constexpr Pen kPens[8] = {
    {.colour = model::kRed, .drawWidth = 3, .eraser = false},
    {.colour = model::kGreen, .drawWidth = 3, .eraser = false},
    {.colour = model::kBlue, .drawWidth = 3, .eraser = false},
    {.colour = model::kWhite, .drawWidth = 15, .eraser = true},
    {.colour = model::kRed, .drawWidth = 6, .eraser = false},
    {.colour = model::kGreen, .drawWidth = 6, .eraser = false},
    {.colour = model::kBlue, .drawWidth = 6, .eraser = false},
    {.colour = model::kWhite, .drawWidth = 20, .eraser = true},
};

constexpr float kEraserCursorWidth = 15;

constexpr model::PaletteIndex kLineColours[4] = {model::kRed, model::kGreen, model::kBlue,
                                                 model::kWhite};

}  // namespace

std::int16_t LessonWindow::FirstFreeLineSlot() const {
    for (int slot = 1; slot <= canvas::kLineSlots; ++slot) {
        if (!panel_.Check1[canvas::SlotLine(slot)].Ticked()) return static_cast<std::int16_t>(slot);
    }
    return 0;
}

// Leaving the line tool in the middle of a drag drops that line: its slot was
// never ticked, and the line of a free slot stays off the canvas.
void LessonWindow::DropDraggedLine() {
    if (!state_.lineDragging) return;
    state_.lineDragging = false;
    canvas::ParkLine(CurrentSlotLine(), canvas::kStraightLinePark);
}

void LessonWindow::Command3Click() {
    DropDraggedLine();
    // Leaving memo mode with the button still held lifts the pen.
    state_.penDown = false;
    if (!state_.memoMode) {
        SetEnabled(panel_.Option1, true);
        SetEnabled(panel_.Option2, false);
        panel_.options.Select(PenOption(0));
        state_.memoMode = true;
        panel_.Command3.bold = true;
        panel_.Command5.bold = false;
    } else {
        SetEnabled(panel_.Option1, false);
        state_.memoMode = false;
        panel_.Command3.bold = false;
        items_.Shape1.Visible = false;
    }
    state_.lineMode = false;
}

void LessonWindow::Command5Click() {
    if (!state_.lineMode) {
        state_.lineSlot = FirstFreeLineSlot();
        if (state_.lineSlot == 0) return;
        SetEnabled(panel_.Option2, true);
        SetEnabled(panel_.Option1, false);
        panel_.options.Select(LineColourOption(0));
        state_.lineMode = true;
        panel_.Command5.bold = true;
        panel_.Command3.bold = false;
        items_.Shape1.Visible = false;
        state_.memoMode = false;
        state_.penDown = false;
    } else {
        DropDraggedLine();
        SetEnabled(panel_.Option2, false);
        state_.lineMode = false;
        panel_.Command5.bold = false;
    }
}

void LessonWindow::Check1Click(int index) {
    if (!panel_.Check1[index].Ticked())
        canvas::ParkLine(items_.Line4[index], canvas::kStraightLinePark);
}

void LessonWindow::Option1Click(int index) {
    items_.Shape1.Visible = false;
    const Pen& pen = kPens[index];
    state_.penColor = pen.colour;
    raster_.SetDrawWidth(pen.drawWidth);
    if (pen.eraser) {
        items_.Shape1.Visible = true;
        items_.Shape1.Width = kEraserCursorWidth;
    }
}

std::int16_t LessonWindow::MemoPenWidth() const {
    // In memo mode the selected button is always a pen option: entering the
    // mode selects one and the line colours are disabled.
    for (int i = 0; i < 8; ++i) {
        if (panel_.options.Selected() == PenOption(i)) return kPens[i].drawWidth;
    }
    return raster_.drawWidth();
}

void LessonWindow::Option2Click(int index) {
    items_.Shape1.Visible = false;
    state_.lineColor = kLineColours[index];
}

}  // namespace lesson
