#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas/angle_mark_painter.h"
#include "canvas/overlay_items.h"
#include "canvas/overlay_placement.h"
#include "canvas/raster_layer.h"
#include "figure_link.h"
#include "front_end.h"
#include "history.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"
#include "model/pointer_at_angle.h"
#include "panel_data.h"
#include "pointer_event.h"
#include "tools.h"
#include "touch_taps.h"
#include "traces.h"

namespace lesson {

// The name label's ink on the printed page: on the screen the name is white
// on white, so that it does not stand out; on paper it is the point of the
// page.
inline constexpr canvas::Rgb kPaperInk = 0xFF000000;

// The lesson: the one window's logic without its toolkit. It owns the figure,
// the tools, the raster, the overlay items and the panel data for its whole
// life; its handlers, grouped by the file that holds them, do all the work.
// It starts as the window does, once, when it is made. A front end reaches
// it only as the user does: clicks through the panel data, the pointer and
// the fingers on the drawing area, the keyboard's figure steps, undo and
// redo; it shows the panel, the raster and the items after each call.
class Lesson {
  public:
    explicit Lesson(FrontEnd& frontEnd);
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // Pointer input on the drawing area, handed to the tools
    // (pointer_input.cpp).
    void PointerDown(const PointerEvent& event);
    void PointerMove(const PointerEvent& event);
    void PointerUp(const PointerEvent& event);
    // Where the pointer was last pressed or moved.
    model::PointerPosition lastPointer() const { return lastPointer_; }

    // Moving the figure without a pointer, handed to the tool that is on
    // (pointer_input.cpp, figure_tool.cpp). With the figure tool a key
    // selects P, A, B or the radius handle; each step moves it by 1 degree or
    // pixel (large: 10), sign +1 counter-clockwise or outwards, as a drag step
    // of the pointer to where the new angle or radius lies, so that
    // everything follows exactly as for a drag. Each returns whether it took
    // effect.
    bool SelectForKeys(model::DragTarget target);
    bool StepKeySelection(int sign, bool large);
    // What the steps move: P, A, B, the handle, or nothing yet.
    const model::DragTarget& keySelection() const { return tools_.figure.keySelection(); }
    // Where the selection lies while the figure tool is on: its point, or
    // the middle of the radius handle.
    std::optional<model::Point> keySelectionPlace() const;

    // The figure as a link carries it, and the lesson opened at a link's
    // figure: a reset, then the link's display switches and figure, drawn
    // as a drag to it leaves them (lesson.cpp).
    FigureLink figureLink() const;
    void OpenFigure(const FigureLink& link);

    // A print, in the calls that carry its answers (printing.cpp). The print
    // button asks the front end for a name; the name given sends the page,
    // with the name on it, and the print system's answer for it comes later.
    // Taken, the page's name and its raster, as they were when it was sent,
    // become the name label's and the background; refused, both stay as they
    // were. Either way the print button works again. A cancelled prompt or an
    // empty name sends nothing. An answer that nothing awaits changes nothing.
    void NameGiven(const std::string& name);
    void NameCancelled();
    void PrintTaken();
    void PrintRefused();

    // Taking back the last step and bringing back the last one taken back
    // (undo_redo.cpp). A step is one action of the user's that changed what
    // the lesson shows: a drag or a stroke from its press to its release, a
    // run of key steps on one selection (until another key, a pause of a
    // second or any other action), a click on the panel. Choosing a tool, a
    // pen or a line colour changes nothing a step keeps, and the tools stay
    // as they are. A page sent to print is where the history begins again.
    // Each answers whether it took a step; neither does during a press.
    bool Undo();
    bool Redo();

    // The fingers on the drawing area, besides the pointer events that the
    // first one makes: two or three tapped together undo or redo
    // (TouchTaps). A lift answers whether it did.
    void TouchDown(const TouchPoint& touch);
    void TouchMove(const TouchPoint& touch);
    bool TouchUp(const TouchPoint& touch);
    void TouchCancel();

    // The panel's controls: their clicks, and what a front end shows of them.
    Panel& panel() { return panel_; }
    const Panel& panel() const { return panel_; }
    const model::FigureState& figure() const { return state_; }
    // The tools with their own state, and the one that is on, to read.
    const Tools& tools() const { return tools_; }
    bool gridShown() const;
    // How many traces are on the surface, 0 to 5.
    int traceCount() const { return traces_.count; }
    // The front end wraps the raster's pixels and takes the boxes that
    // changed.
    canvas::RasterLayer& raster() { return raster_; }
    const canvas::RasterLayer& raster() const { return raster_; }
    canvas::OverlayItems& items() { return items_; }
    const canvas::OverlayItems& items() const { return items_; }

  private:
    // Tests set up what no control reaches (tests/support/lesson_access.h).
    friend struct LessonTestAccess;
    // The figure tool drags the lesson's own figure and repaints it with the
    // procedures below.
    friend class FigureTool;

    // Start-up and reset (lesson.cpp).
    void Start();
    void CreateGrid();
    void ConnectHandlers();
    void ResetFigure();

    // The shared procedures that repaint the figure and its readouts.
    void RedrawFigure();
    void RedrawMovedPoint(canvas::FigurePoint moved);
    void DrawAngleMarks();
    void UpdateAngleReadouts();
    void ShowReadouts(const model::AngleReadouts& readouts);
    void ApplyReadoutVisibility(canvas::ReadoutVisibility visibility);
    canvas::MarkOptions MarkOptionsFromPanel() const;

    // The tool buttons, the slot boxes and the options of the memo pen and
    // the straight lines (drawing_tools.cpp).
    void ToggleMemoTool();
    void ToggleLineTool();
    void SwitchTool(Tool& next);
    void SetPenOptionsEnabled(bool enabled);
    void ChooseLineColour(int index);
    void LineSlotChanged(int k);

    // Display options and traces (display_options.cpp).
    void ToggleReadout(const CheckBox& box, Readout& readout);
    void ToggleAuxiliaryLine();
    void ToggleArcBand();
    void ToggleGrid();
    void LeaveTrace();
    void EraseTrace();
    void PlaceTrace(int k);

    // Printing with the student's name (printing.cpp).
    void Print();
    void SendPage(const std::string& name);
    void EndPrint();

    // Where the steps of the history end (undo_redo.cpp): an action of the
    // user's ends its step as it ends, and the behaviours it sets off, such
    // as the boxes a reset unticks, are part of it.
    using Clock = TouchTaps::Clock;
    class Action {
      public:
        explicit Action(Lesson& lesson) : depth_(lesson.actionDepth_), outermost_(depth_++ == 0) {}
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
        ~Action() { --depth_; }
        bool outermost() const { return outermost_; }

      private:
        int& depth_;
        bool outermost_;
    };
    void RunAction(const std::function<void()>& behaviour);
    void EndStep();
    // The key steps on one selection are one step of the history, until a
    // pause or any other action.
    void EndKeyStep(Clock::time_point now);
    bool PressUnderWay() const;
    // A press that turned out to be part of a tap, taken back whole.
    void CancelPress();
    bool MoveInHistory(bool (History::*move)());
    // What follows from a step taken back or brought back: the grid
    // button's weight, and the line tool's slot.
    void FollowStep();

    FrontEnd& frontEnd_;
    model::FigureState state_;
    Traces traces_;
    canvas::RasterLayer raster_;
    canvas::OverlayItems items_;
    Panel panel_;
    Tools tools_;
    model::PointerPosition lastPointer_{};
    // A print under way: the name prompt is open, or the page was sent and
    // the print system has not answered; the page keeps its name label and
    // the raster it showed.
    struct SentPage {
        std::string caption;
        std::vector<canvas::Rgb> raster;
    };
    bool askingName_ = false;
    std::optional<SentPage> sentPage_;

    int actionDepth_ = 0;
    // The last key step's selection and time, and whether the history kept
    // a step of its run.
    struct KeyRun {
        model::DragTarget selection;
        Clock::time_point last;
        bool kept;
    };
    std::optional<KeyRun> keyRun_;
    TouchTaps taps_;
    std::function<Clock::time_point()> now_ = Clock::now;
    History history_{
        {.figure = state_, .traces = traces_, .raster = raster_, .items = items_, .panel = panel_}};
};

}  // namespace lesson
