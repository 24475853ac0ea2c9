#pragma once

#include <optional>

#include "model/figure_state.h"
#include "tool.h"

namespace lesson {

class Lesson;

// The figure itself: a press grabs P, A, B or the radius handle and the
// grabbed one follows the pointer. The keyboard's figure steps select one of
// them and move it as a drag step of the pointer would, so that everything
// follows exactly as for a drag.
class FigureTool final : public Tool {
  public:
    explicit FigureTool(Lesson& lesson) : lesson_(lesson) {}

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event, model::PointerPosition from) override;
    void Release(const PointerEvent& event) override;
    // The grab outlasts a switch to another tool and back while the button
    // is held; only the release ends it.
    void Leave() override {}

    bool SelectForKeys(model::DragTarget target) override;
    bool StepKeySelection(int sign, bool large) override;
    std::optional<model::Point> keySelectionPlace() const override;
    // What the steps move: P, A, B, the handle, or nothing yet. It stays
    // while another tool is on.
    const model::DragTarget& keySelection() const { return keySelection_; }

  private:
    std::optional<model::PointerPosition> KeyStepTarget(int steps) const;

    Lesson& lesson_;
    model::DragTarget keySelection_ = model::DragTarget::kNone;
};

}  // namespace lesson
