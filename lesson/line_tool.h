#pragma once

#include <optional>

#include "canvas/overlay_items.h"
#include "model/palette_index.h"
#include "panel_data.h"
#include "tool.h"

namespace lesson {

// The straight-line tool: a line runs from the press to the pointer and
// stays where the release leaves it, in a slot of its own, 0 to 4, whose box
// the release ticks. The next line goes into the first slot whose box is
// unticked; with every slot used the tool goes off. Only a step of the
// lesson's history, taken back or brought back, can tick the last free slot
// while the tool stays on: it then draws nothing until a slot is free.
class LineTool final : public Tool {
  public:
    LineTool(Panel& panel, canvas::OverlayItems& items);

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event, model::PointerPosition from) override;
    void Release(const PointerEvent& event) override;
    // Leaving the tool in the middle of a drag drops that line: its slot was
    // never ticked, and the line of a free slot stays off the canvas.
    void Leave() override;

    // Takes the first free slot to draw in next; false when there is none.
    bool TakeFreeSlot();
    // The line colour of LineColourOption(index), for the lines still to come.
    void ChooseColour(int index);

    bool dragging() const { return dragging_; }
    // The slot the next line goes into, held while the tool is on.
    std::optional<int> slot() const { return slot_; }
    model::PaletteIndex colour() const { return colour_; }

  private:
    canvas::LineItem& SlotLine();

    Panel& panel_;
    canvas::OverlayItems& items_;
    std::optional<int> slot_;
    bool dragging_ = false;
    model::PaletteIndex colour_ = model::kRed;
};

}  // namespace lesson
