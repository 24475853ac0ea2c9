#include "lesson_window.h"

#include "canvas/overlay_placement.h"
#include "canvas/redraw_figure.h"

namespace lesson {

LessonWindow::LessonWindow(FrontEnd& frontEnd)
    : frontEnd_(frontEnd), items_(canvas::BuildOverlayItems()), panel_(BuildPanel()) {
    ConnectHandlers();
    // Start-up adds the grid's lines, so it runs here and nowhere else.
    Load();
}

void LessonWindow::Load() {
    panel_.title = "円周角の定理　　 by r.Tammis";
    raster_.SetDrawWidth(3);
    CreateGrid();
    for (int i = 0; i <= 1; ++i) {
        panel_.Label5[static_cast<std::size_t>(i)].visible = false;
        panel_.Label6[static_cast<std::size_t>(i)].visible = false;
    }
    items_.Line1[canvas::kDiameterPC].Visible = false;
    items_.Label2[canvas::kLetterC].Visible = false;
    state_.penColor = model::kRed;
    panel_.options.Select(PenOption(0));
    panel_.options.Select(LineColourOption(0));
    ResetFigure();
}

// The grid's lines, hidden: a copy of the first horizontal and the first
// vertical line every 25 pixels.
void LessonWindow::CreateGrid() {
    canvas::SetLineEnds(items_.Line2[0], 0, 0, 875, 0);
    items_.Line2[0].Visible = false;
    for (int i = 1; i <= 25; ++i) {
        canvas::AddLineCopy(items_.Line2);
        canvas::SetLineEnds(items_.Line2[static_cast<std::size_t>(i)], 0, 25 * i, 875, 25 * i);
    }
    canvas::SetLineEnds(items_.Line3[0], 0, 0, 0, 625);
    items_.Line3[0].Visible = false;
    for (int i = 1; i <= 34; ++i) {
        canvas::AddLineCopy(items_.Line3);
        canvas::SetLineEnds(items_.Line3[static_cast<std::size_t>(i)], 25 * i, 0, 25 * i, 625);
    }
}

void LessonWindow::ResetFigure() {
    raster_.SetDrawWidth(3);
    items_.Shape1.Visible = false;
    SetEnabled(panel_.Option1, false);
    SetEnabled(panel_.Option2, false);
    for (CheckBox& slot : panel_.Check1)
        slot.SetValue(0);
    panel_.Command3.bold = false;
    panel_.Command5.bold = false;
    state_.memoMode = false;
    state_.lineMode = false;
    state_.lineSlot = 0;
    state_.dragTarget = model::DragTarget::kNone;
    state_.penDown = false;
    state_.lineDragging = false;
    state_.traceCount = 0;
    // The grid is a display switch like the readout boxes: a reset leaves it
    // as it shows, and its flag and bold caption go on telling so.
    model::SetStartupFigure(state_);
    RedrawFigure();
}

void LessonWindow::Command1Click() {
    ResetFigure();
}

void LessonWindow::Command2Click() {
    frontEnd_.Quit();
}

void LessonWindow::RedrawFigure() {
    // The redraw parks every straight line and trace. What the panel still
    // counts as drawn comes back: the lines of ticked slots where the teacher
    // drew them, and the traces at their angles on the circle as it now is.
    // A reset unticks the slots and clears the count first and keeps nothing.
    const std::vector<canvas::LineItem> lines = items_.Line4;
    const canvas::RedrawOutcome outcome =
        canvas::RedrawFigure(state_, raster_, items_, MarkOptionsFromPanel());
    for (std::size_t k = 0; k < canvas::kLineSlots; ++k) {
        if (panel_.Check1[k].Ticked()) items_.Line4[k] = lines[k];
    }
    for (int k = 0; k < state_.traceCount; ++k)
        PlaceTrace(k);
    ShowReadouts(outcome.readouts);
    ApplyReadoutVisibility(outcome.inscribedReadout);
}

void LessonWindow::DrawAngleMarks() {
    ApplyReadoutVisibility(canvas::DrawAngleMarks(state_, raster_, MarkOptionsFromPanel()));
}

void LessonWindow::UpdateAngleReadouts() {
    ShowReadouts(model::ComputeAngleReadouts(state_));
}

void LessonWindow::ShowReadouts(const model::AngleReadouts& readouts) {
    panel_.Label5[0].caption = readouts.central;
    panel_.Label5[1].caption = readouts.inscribed;
}

void LessonWindow::ApplyReadoutVisibility(canvas::ReadoutVisibility visibility) {
    // The degree sign is left to its check box alone.
    if (visibility == canvas::ReadoutVisibility::kHide) panel_.Label5[1].visible = false;
    if (visibility == canvas::ReadoutVisibility::kShow) panel_.Label5[1].visible = true;
}

canvas::MarkOptions LessonWindow::MarkOptionsFromPanel() const {
    return {.arcBand = panel_.Check5.Ticked(), .inscribedReadout = panel_.Check2[1].Ticked()};
}

void LessonWindow::ConnectHandlers() {
    panel_.Command1.OnClick([this] { Command1Click(); });
    panel_.Command2.OnClick([this] { Command2Click(); });
    panel_.Command3.OnClick([this] { Command3Click(); });
    panel_.Command4.OnClick([this] { Command4Click(); });
    panel_.Command5.OnClick([this] { Command5Click(); });
    panel_.Command6.OnClick([this] { Command6Click(); });
    for (int i = 0; i < 2; ++i)
        panel_.Command7[static_cast<std::size_t>(i)].OnClick([this, i] { Command7Click(i); });
    for (int i = 0; i < 2; ++i)
        panel_.Check2[static_cast<std::size_t>(i)].OnClick([this, i] { Check2Click(i); });
    for (int i = 0; i < canvas::kLineSlots; ++i)
        panel_.Check1[static_cast<std::size_t>(i)].OnClick([this, i] { Check1Click(i); });
    panel_.Check4.OnClick([this] { Check4Click(); });
    panel_.Check5.OnClick([this] { Check5Click(); });
    for (int i = 0; i < 8; ++i)
        panel_.options.OnClick(PenOption(i), [this, i] { Option1Click(i); });
    for (int i = 0; i < 4; ++i)
        panel_.options.OnClick(LineColourOption(i), [this, i] { Option2Click(i); });
}

}  // namespace lesson
