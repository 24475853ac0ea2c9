#include "lesson.h"

#include "canvas/overlay_placement.h"
#include "canvas/redraw_figure.h"
#include "translation.h"

namespace lesson {

Lesson::Lesson(FrontEnd& frontEnd)
    : frontEnd_(frontEnd),
      items_(canvas::BuildOverlayItems()),
      panel_(BuildPanel()),
      tools_{.figure = FigureTool(*this),
             .memoPen = MemoPen(raster_, items_.eraserCursor),
             .line = LineTool(panel_, items_)} {
    ConnectHandlers();
    {
        // Start-up adds the grid's lines, so it runs here and nowhere else.
        // It is no action of the user's, and the history begins after it.
        const Action startUp(*this);
        Start();
    }
    history_.Forget();
}

void Lesson::Start() {
    panel_.windowTitle = Tr("円周角の定理　　 by r.Tammis");
    raster_.SetDrawWidth(3);
    CreateGrid();
    panel_.centralReadout.visible = false;
    panel_.centralReadout.unit.visible = false;
    panel_.inscribedReadout.visible = false;
    panel_.inscribedReadout.unit.visible = false;
    items_.diameterPC.visible = false;
    items_.letterC.visible = false;
    panel_.options.Select(ThinPenOption(0));
    panel_.options.Select(LineColourOption(0));
    ResetFigure();
}

// The grid's lines, hidden: a copy of the first row and the first column
// every 25 pixels.
void Lesson::CreateGrid() {
    canvas::SetLineEnds(items_.gridRows[0], 0, 0, 875, 0);
    items_.gridRows[0].visible = false;
    for (int i = 1; i <= 25; ++i) {
        canvas::AddLineCopy(items_.gridRows);
        canvas::SetLineEnds(items_.gridRows.back(), 0, 25 * i, 875, 25 * i);
    }
    canvas::SetLineEnds(items_.gridColumns[0], 0, 0, 0, 625);
    items_.gridColumns[0].visible = false;
    for (int i = 1; i <= 34; ++i) {
        canvas::AddLineCopy(items_.gridColumns);
        canvas::SetLineEnds(items_.gridColumns.back(), 25 * i, 0, 25 * i, 625);
    }
}

void Lesson::ConnectHandlers() {
    // Every behaviour is an action of the user's, also where code clicks the
    // control: within another action it is part of that one.
    const auto action = [this](std::function<void()> behaviour) {
        return [this, behaviour = std::move(behaviour)] { RunAction(behaviour); };
    };
    panel_.resetButton.OnClick(action([this] { ResetFigure(); }));
    panel_.quitButton.OnClick(action([this] { frontEnd_.Quit(); }));
    panel_.memoButton.OnClick(action([this] { ToggleMemoTool(); }));
    panel_.lineButton.OnClick(action([this] { ToggleLineTool(); }));
    panel_.gridButton.OnClick(action([this] { ToggleGrid(); }));
    panel_.printButton.OnClick(action([this] { Print(); }));
    panel_.leaveTraceButton.OnClick(action([this] { LeaveTrace(); }));
    panel_.eraseTraceButton.OnClick(action([this] { EraseTrace(); }));
    panel_.centralBox.OnClick(
        action([this] { ToggleReadout(panel_.centralBox, panel_.centralReadout); }));
    panel_.inscribedBox.OnClick(
        action([this] { ToggleReadout(panel_.inscribedBox, panel_.inscribedReadout); }));
    for (int k = 0; k < canvas::kLineSlots; ++k)
        panel_.lineSlotBoxes[k].OnClick(action([this, k] { LineSlotChanged(k); }));
    panel_.auxiliaryLineBox.OnClick(action([this] { ToggleAuxiliaryLine(); }));
    panel_.arcBandBox.OnClick(action([this] { ToggleArcBand(); }));
    panel_.keepMarksBox.OnClick(action([] {}));
    for (int pen = 0; pen < kPenCount; ++pen)
        panel_.options.OnClick(PenOption(pen), action([this, pen] { tools_.memoPen.Choose(pen); }));
    for (int i = 0; i < 4; ++i)
        panel_.options.OnClick(LineColourOption(i), action([this, i] { ChooseLineColour(i); }));
}

void Lesson::ResetFigure() {
    raster_.SetDrawWidth(3);
    items_.eraserCursor.visible = false;
    SetPenOptionsEnabled(false);
    SetEnabled(panel_.lineColourOptions, false);
    for (CheckBox& slot : panel_.lineSlotBoxes)
        slot.SetValue(0);
    // The grid is a display switch like the readout boxes: a reset leaves it
    // as it shows, and its bold caption goes on telling so.
    SwitchTool(tools_.figure);
    // The figure lets go too, though a grab outlasts a switch of tool.
    state_.dragTarget = model::DragTarget::kNone;
    traces_.count = 0;
    // Nothing the teacher drew survives a reset: every straight line and
    // trace leaves the surface.
    for (canvas::LineItem& line : items_.straightLines)
        canvas::ParkLine(line, canvas::kStraightLinePark);
    for (canvas::TraceItems& trace : items_.traces)
        canvas::ParkTrace(trace, canvas::kResetTraceLabelPark);
    model::SetStartupFigure(state_);
    RedrawFigure();
}

FigureLink Lesson::figureLink() const {
    return {.angleP = state_.angleP,
            .angleA = state_.angleA,
            .angleB = state_.angleB,
            .turnsA = state_.turnsA,
            .turnsB = state_.turnsB,
            .radius = state_.radius,
            .inscribedShown = panel_.inscribedBox.Ticked(),
            .centralShown = panel_.centralBox.Ticked(),
            .arcBandShown = panel_.arcBandBox.Ticked(),
            .gridShown = gridShown(),
            .auxiliaryLineShown = panel_.auxiliaryLineBox.Ticked()};
}

void Lesson::OpenFigure(const FigureLink& link) {
    RunAction([this, &link] {
        ResetFigure();
        panel_.inscribedBox.SetValue(link.inscribedShown ? 1 : 0);
        panel_.centralBox.SetValue(link.centralShown ? 1 : 0);
        panel_.arcBandBox.SetValue(link.arcBandShown ? 1 : 0);
        panel_.auxiliaryLineBox.SetValue(link.auxiliaryLineShown ? 1 : 0);
        if (gridShown() != link.gridShown) ToggleGrid();
        state_.angleP = link.angleP;
        state_.angleA = link.angleA;
        state_.angleB = link.angleB;
        state_.turnsA = link.turnsA;
        state_.turnsB = link.turnsB;
        model::PlaceHandle(state_, static_cast<float>(state_.centerX) + link.radius);
        RedrawFigure();
    });
}

void Lesson::RedrawFigure() {
    const canvas::RedrawOutcome outcome =
        canvas::RedrawFigure(state_, raster_, items_, MarkOptionsFromPanel());
    // The traces stay at the angles they were left at, on the circle as it
    // now is.
    for (int k = 0; k < traces_.count; ++k)
        PlaceTrace(k);
    ShowReadouts(outcome.readouts);
    ApplyReadoutVisibility(outcome.inscribedReadout);
}

// After a drag step of P, A or B: the items on the point, the readouts and
// the marks, over the old marks while the keep-marks box is ticked.
void Lesson::RedrawMovedPoint(canvas::FigurePoint moved) {
    canvas::PlacePointItems(state_, items_, moved);
    if (!panel_.keepMarksBox.Ticked()) raster_.ClearRaster();
    UpdateAngleReadouts();
    DrawAngleMarks();
}

void Lesson::DrawAngleMarks() {
    ApplyReadoutVisibility(canvas::DrawAngleMarks(state_, raster_, MarkOptionsFromPanel()));
}

void Lesson::UpdateAngleReadouts() {
    ShowReadouts(model::ComputeAngleReadouts(state_));
}

void Lesson::ShowReadouts(const model::AngleReadouts& readouts) {
    panel_.centralReadout.caption = readouts.central;
    panel_.inscribedReadout.caption = readouts.inscribed;
}

void Lesson::ApplyReadoutVisibility(canvas::ReadoutVisibility visibility) {
    // The degree sign is left to its check box alone.
    if (visibility == canvas::ReadoutVisibility::kHide) panel_.inscribedReadout.visible = false;
    if (visibility == canvas::ReadoutVisibility::kShow) panel_.inscribedReadout.visible = true;
}

canvas::MarkOptions Lesson::MarkOptionsFromPanel() const {
    return {.arcBand = panel_.arcBandBox.Ticked(),
            .inscribedReadout = panel_.inscribedBox.Ticked()};
}

}  // namespace lesson
