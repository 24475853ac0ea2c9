// The memo pen and the straight-line tool: their tool buttons, the slot
// boxes, the pen options and the line-colour options.

#include "canvas/overlay_placement.h"
#include "lesson.h"

namespace lesson {

namespace {

struct Pen {
    model::PaletteIndex colour;
    std::int16_t drawWidth;
    bool eraser;
};

// In the order of PenOption: the thin row, then the thick row.
constexpr Pen kPens[kPenCount] = {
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

void Lesson::SetTool(Tool tool) {
    tools_.tool = tool;
    ShowToolCaptions();
}

// A tool's button shows with a bold caption while its tool is on, and the
// grid's while the grid shows.
void Lesson::ShowToolCaptions() {
    panel_.memoButton.bold = tools_.tool == Tool::kMemo;
    panel_.lineButton.bold = tools_.tool == Tool::kLine;
    panel_.gridButton.bold = tools_.gridShown;
}

void Lesson::SetPenOptionsEnabled(bool enabled) {
    SetEnabled(panel_.thinPenOptions, enabled);
    SetEnabled(panel_.thickPenOptions, enabled);
}

std::int16_t Lesson::FirstFreeLineSlot() const {
    for (int slot = 1; slot <= canvas::kLineSlots; ++slot) {
        if (!panel_.lineSlotBoxes[slot - 1].Ticked()) return static_cast<std::int16_t>(slot);
    }
    return 0;
}

// Leaving the line tool in the middle of a drag drops that line: its slot was
// never ticked, and the line of a free slot stays off the canvas.
void Lesson::DropDraggedLine() {
    if (!tools_.lineDragging) return;
    tools_.lineDragging = false;
    canvas::ParkLine(CurrentSlotLine(), canvas::kStraightLinePark);
}

void Lesson::ToggleMemoTool() {
    DropDraggedLine();
    // Leaving the memo tool with the button still held lifts the pen.
    tools_.penDown = false;
    if (tools_.tool != Tool::kMemo) {
        SetPenOptionsEnabled(true);
        SetEnabled(panel_.lineColourOptions, false);
        panel_.options.Select(ThinPenOption(0));
        SetTool(Tool::kMemo);
    } else {
        SetPenOptionsEnabled(false);
        SetTool(Tool::kFigure);
        items_.eraserCursor.visible = false;
    }
}

void Lesson::ToggleLineTool() {
    if (tools_.tool != Tool::kLine) {
        tools_.lineSlot = FirstFreeLineSlot();
        if (tools_.lineSlot == 0) return;
        SetEnabled(panel_.lineColourOptions, true);
        SetPenOptionsEnabled(false);
        panel_.options.Select(LineColourOption(0));
        SetTool(Tool::kLine);
        items_.eraserCursor.visible = false;
        tools_.penDown = false;
    } else {
        DropDraggedLine();
        SetEnabled(panel_.lineColourOptions, false);
        SetTool(Tool::kFigure);
    }
}

// A slot whose box is unticked gives its line up.
void Lesson::ReleaseLineSlot(int k) {
    if (!panel_.lineSlotBoxes[k].Ticked())
        canvas::ParkLine(items_.straightLines[k], canvas::kStraightLinePark);
}

void Lesson::ChoosePen(int pen) {
    items_.eraserCursor.visible = false;
    const Pen& chosen = kPens[pen];
    tools_.penColour = chosen.colour;
    raster_.SetDrawWidth(chosen.drawWidth);
    if (chosen.eraser) {
        items_.eraserCursor.visible = true;
        items_.eraserCursor.width = kEraserCursorWidth;
    }
}

std::int16_t Lesson::MemoPenWidth() const {
    // With the memo tool on the selected button is always a pen option:
    // turning the tool on selects one and the line colours are disabled.
    for (int pen = 0; pen < kPenCount; ++pen) {
        if (panel_.options.Selected() == PenOption(pen)) return kPens[pen].drawWidth;
    }
    return raster_.drawWidth();
}

void Lesson::ChooseLineColour(int index) {
    items_.eraserCursor.visible = false;
    tools_.lineColour = kLineColours[index];
}

}  // namespace lesson
