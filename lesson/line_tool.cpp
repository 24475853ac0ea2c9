#include "line_tool.h"

#include <cassert>

#include "canvas/overlay_placement.h"

namespace lesson {

namespace {

constexpr model::PaletteIndex kLineColours[4] = {model::kRed, model::kGreen, model::kBlue,
                                                 model::kWhite};

}  // namespace

LineTool::LineTool(Panel& panel, canvas::OverlayItems& items) : panel_(panel), items_(items) {}

canvas::LineItem& LineTool::SlotLine() {
    // Only a press with a free slot begins a line, and only the tool that
    // is on takes a press.
    assert(slot_);
    return items_.straightLines[*slot_];
}

void LineTool::Press(const PointerEvent& event) {
    // Every slot is used while the tool is on only after a step taken back
    // or brought back ticked the last: the tool waits for a free one.
    if (!slot_) return;
    dragging_ = true;
    canvas::LineItem& line = SlotLine();
    line.borderColour = canvas::PaletteRgb(colour_);
    canvas::SetLineEnds(line, event.x, event.y, event.x, event.y);
}

void LineTool::Move(const PointerEvent& event, model::PointerPosition) {
    if (!dragging_) return;
    canvas::LineItem& line = SlotLine();
    line.x2 = event.x;
    line.y2 = event.y;
}

void LineTool::Release(const PointerEvent& event) {
    if (!dragging_) return;
    canvas::LineItem& line = SlotLine();
    line.x2 = event.x;
    line.y2 = event.y;
    panel_.lineSlotBoxes[*slot_].SetValue(1);
    dragging_ = false;
    // With every slot used the tool goes off as a click of the line button
    // turns it off.
    if (!TakeFreeSlot()) panel_.lineButton.Click();
}

void LineTool::Leave() {
    if (dragging_) {
        dragging_ = false;
        canvas::ParkLine(SlotLine(), canvas::kStraightLinePark);
    }
    slot_.reset();
}

bool LineTool::TakeFreeSlot() {
    slot_.reset();
    for (int k = 0; k < canvas::kLineSlots && !slot_; ++k) {
        if (!panel_.lineSlotBoxes[k].Ticked()) slot_ = k;
    }
    return slot_.has_value();
}

void LineTool::ChooseColour(int index) {
    colour_ = kLineColours[index];
}

}  // namespace lesson
