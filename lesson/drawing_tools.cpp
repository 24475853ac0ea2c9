// The tool buttons of the memo pen and the straight lines, the slot boxes,
// the pen options and the line-colour options.

#include "canvas/overlay_placement.h"
#include "lesson.h"

namespace lesson {

// The one way from a tool to another: the tool left ends what must not
// outlive it, and the tool buttons' captions follow.
void Lesson::SwitchTool(Tool& next) {
    tools_.on->Leave();
    tools_.on = &next;
    // A tool's button shows with a bold caption while its tool is on.
    panel_.memoButton.bold = tools_.IsOn(tools_.memoPen);
    panel_.lineButton.bold = tools_.IsOn(tools_.line);
}

void Lesson::SetPenOptionsEnabled(bool enabled) {
    SetEnabled(panel_.thinPenOptions, enabled);
    SetEnabled(panel_.thickPenOptions, enabled);
}

void Lesson::ToggleMemoTool() {
    if (!tools_.IsOn(tools_.memoPen)) {
        SetPenOptionsEnabled(true);
        SetEnabled(panel_.lineColourOptions, false);
        panel_.options.Select(ThinPenOption(0));
        SwitchTool(tools_.memoPen);
    } else {
        SetPenOptionsEnabled(false);
        SwitchTool(tools_.figure);
        items_.eraserCursor.visible = false;
    }
}

void Lesson::ToggleLineTool() {
    if (!tools_.IsOn(tools_.line)) {
        if (!tools_.line.TakeFreeSlot()) return;
        SetEnabled(panel_.lineColourOptions, true);
        SetPenOptionsEnabled(false);
        panel_.options.Select(LineColourOption(0));
        SwitchTool(tools_.line);
        items_.eraserCursor.visible = false;
    } else {
        SetEnabled(panel_.lineColourOptions, false);
        SwitchTool(tools_.figure);
    }
}

// A slot whose box is unticked gives its line up. The line tool that is on
// then holds the first free slot, as it does after each line, unless it is
// drawing a line into its own.
void Lesson::LineSlotChanged(int k) {
    if (!panel_.lineSlotBoxes[k].Ticked())
        canvas::ParkLine(items_.straightLines[k], canvas::kStraightLinePark);
    if (!tools_.IsOn(tools_.line) || tools_.line.dragging()) return;
    // A box ticked by hand can use the last free slot: the tool goes off as
    // after the last line.
    if (!tools_.line.TakeFreeSlot()) ToggleLineTool();
}

void Lesson::ChooseLineColour(int index) {
    items_.eraserCursor.visible = false;
    tools_.line.ChooseColour(index);
}

}  // namespace lesson
