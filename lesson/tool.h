#pragma once

#include <optional>

#include "model/figure_state.h"
#include "model/pointer_at_angle.h"
#include "pointer_event.h"

namespace lesson {

// What the pointer works with on the drawing area: the figure itself, the
// memo pen or the straight-line tool. The lesson hands the tool that is on
// the left button's press, every move and the keyboard's figure steps; a
// release goes to every tool.
class Tool {
  public:
    Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    virtual ~Tool() = default;

    virtual void Press(const PointerEvent& event) = 0;
    // from: where the pointer was last pressed or moved.
    virtual void Move(const PointerEvent& event, model::PointerPosition from) = 0;
    // A release of any button, also while another tool is on: it ends
    // whatever this tool's own press began.
    virtual void Release(const PointerEvent& event) = 0;
    // Another tool goes on: what the press began and must not outlive the
    // tool ends here (Lesson::SwitchTool).
    virtual void Leave() = 0;

    // The keyboard's figure steps (Lesson::SelectForKeys); a tool that does
    // not move the figure takes none of them.
    virtual bool SelectForKeys(model::DragTarget) { return false; }
    virtual bool StepKeySelection(int, bool) { return false; }
    virtual std::optional<model::Point> keySelectionPlace() const { return std::nullopt; }
};

}  // namespace lesson
