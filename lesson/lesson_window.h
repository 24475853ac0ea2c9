#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "canvas/angle_mark_painter.h"
#include "canvas/overlay_items.h"
#include "canvas/raster_layer.h"
#include "front_end.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"
#include "model/pointer_at_angle.h"
#include "panel_data.h"
#include "pointer_event.h"

namespace lesson {

// Neither the memo pen nor the straight-line tool is on: the pointer and the
// keys move the figure.
inline bool InFigureState(const model::FigureState& state) {
    return !state.memoMode && !state.lineMode;
}

// The one window, Form1, without its toolkit. It owns the figure state, the
// raster, the overlay items and the panel data for its whole life; its
// handlers, grouped by the file that holds them, do all the work. It starts
// as the window does, once, when it is made. A front end reaches it only as
// the user does: clicks through the panel data, the pointer on the drawing
// area and the keyboard's figure steps; it shows the panel, the raster and
// the items after each call.
class LessonWindow {
  public:
    explicit LessonWindow(FrontEnd& frontEnd);
    LessonWindow(const LessonWindow&) = delete;
    LessonWindow& operator=(const LessonWindow&) = delete;

    // Pointer input on the drawing area (pointer_input.cpp).
    void gamenMouseDown(const PointerEvent& event);
    void gamenMouseMove(const PointerEvent& event);
    void gamenMouseUp(const PointerEvent& event);

    // Moving the figure without a pointer (keyboard_steps.cpp). In figure
    // state a key selects P, A, B or the radius handle; each step moves it
    // by 1 degree or pixel (large: 10), sign +1 counter-clockwise or
    // outwards, as a drag step of the pointer to where the new angle or
    // radius lies, so that everything follows exactly as for a drag. Each
    // returns whether it took effect.
    bool SelectForKeys(model::DragTarget target);
    bool StepKeySelection(int sign, bool large);
    // What the steps move: P, A, B, the handle, or nothing yet.
    const model::DragTarget& keySelection() const { return keySelection_; }

    // The panel's controls: their clicks, and what a front end shows of them.
    Panel& panel() { return panel_; }
    const Panel& panel() const { return panel_; }
    const model::FigureState& figure() const { return state_; }
    // The front end wraps the raster's pixels and takes the boxes that
    // changed; it inks the name label for paper while it prints.
    canvas::RasterLayer& raster() { return raster_; }
    const canvas::RasterLayer& raster() const { return raster_; }
    canvas::OverlayItems& items() { return items_; }
    const canvas::OverlayItems& items() const { return items_; }

  private:
    // Tests set up what no control reaches (tests/support/lesson_window_access.h).
    friend struct LessonWindowTestAccess;

    // Start-up, reset and quit (lesson_window.cpp).
    void Load();
    void ResetFigure();
    void Command1Click();
    void Command2Click();

    // The shared procedures that repaint the figure and its readouts.
    void RedrawFigure();
    void DrawAngleMarks();
    void UpdateAngleReadouts();

    // Memo pen and straight lines (drawing_tools.cpp).
    void Command3Click();
    void Command5Click();

    // Display options and traces (display_options.cpp).
    void Command4Click();
    void Command7Click(int index);

    // Printing with the student's name (printing.cpp).
    void Command6Click();

    void ConnectHandlers();
    void CreateGrid();
    void Check1Click(int index);
    void Option1Click(int index);
    void Option2Click(int index);
    void Check2Click(int index);
    void Check4Click();
    void Check5Click();
    std::int16_t FirstFreeLineSlot() const;
    // The line of the slot that straight-line mode draws in.
    canvas::LineItem& CurrentSlotLine();
    void DropDraggedLine();
    void LeaveTrace();
    void EraseTrace();
    void PlaceTrace(int k);
    std::int16_t MemoPenWidth() const;
    void ApplyReadoutVisibility(canvas::ReadoutVisibility visibility);
    void ShowReadouts(const model::AngleReadouts& readouts);
    canvas::MarkOptions MarkOptionsFromPanel() const;
    std::optional<model::PointerPosition> KeyStepTarget(int steps) const;

    FrontEnd& frontEnd_;
    model::FigureState state_;
    // Where P, A and B stood when each trace was left, so that a trace can be
    // laid on the circle again when the radius changes.
    struct TraceAngles {
        double p;
        double a;
        double b;
    };
    std::array<TraceAngles, canvas::kTraceSlots> traceAngles_{};
    canvas::RasterLayer raster_;
    canvas::OverlayItems items_;
    Panel panel_;
    model::DragTarget keySelection_ = model::DragTarget::kNone;
};

}  // namespace lesson
