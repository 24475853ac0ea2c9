#include "main_window.h"

#include "accessible_names.h"
#include "canvas/angle_mark_painter.h"
#include "canvas/overlay_placement.h"
#include "focus_ring.h"
#include "keyboard_figure_control.h"
#include "model/angle_readouts.h"
#include "shortcuts.h"

namespace ui {

MainWindow::MainWindow()
    : items_(canvas::BuildOverlayItems()), options_(this), panel_(BuildPanel(this, options_)) {
    setFixedSize(kClientSize);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(background);
    setAutoFillBackground(true);
    gamen_ = new GamenWidget(raster_, items_, this);
    FitReadoutsBeside(panel_, gamen_->geometry().right() + 1);
    ConnectHandlers();
    NameControls(panel_);
    AddShortcuts(this, panel_);
    new KeyboardFigureControl(*this);
    new FocusRing(this, {{gamen_->surface(), gamen_}});
    ConnectFullScreenKeys();
    Load();
}

void MainWindow::Load() {
    setWindowTitle(QString::fromUtf8("円周角の定理　　 by r.Tammis"));
    // Window and drawing area measure in pixels throughout; nothing to switch.
    raster_.SetDrawWidth(3);

    canvas::SetLineEnds(items_.Line2[0], 0, 0, 875, 0);
    items_.Line2[0].Visible = false;
    for (int i = 1; i <= 25; ++i) {
        canvas::AddLineCopy(items_.Line2);
        canvas::SetLineEnds(items_.Line2[i], 0, 25 * i, 875, 25 * i);
    }
    canvas::SetLineEnds(items_.Line3[0], 0, 0, 0, 625);
    items_.Line3[0].Visible = false;
    for (int i = 1; i <= 34; ++i) {
        canvas::AddLineCopy(items_.Line3);
        canvas::SetLineEnds(items_.Line3[i], 25 * i, 0, 25 * i, 625);
    }

    for (int i = 0; i <= 1; ++i) {
        panel_.Label5[i]->hide();
        panel_.Label6[i]->hide();
    }
    items_.Line1[2].Visible = false;
    items_.Label2[4].Visible = false;
    state_.penColor = model::kRed;
    options_.Select(panel_.Option1[0]);
    options_.Select(panel_.Option2[0]);
    ResetFigure();
}

void MainWindow::ResetFigure() {
    raster_.SetDrawWidth(3);
    items_.Shape1.Visible = false;
    SetEnabled(panel_.Option1, false);
    SetEnabled(panel_.Option2, false);
    for (CheckBox* slot : panel_.Check1)
        slot->SetValue(0);
    SetFontBold(panel_.Command3, false);
    SetFontBold(panel_.Command5, false);
    state_.memoMode = 0;
    state_.lineMode = 0;
    state_.lineSlot = 0;
    state_.dragTarget = 0;
    state_.penDown = 0;
    state_.lineDragging = 0;
    state_.traceCount = 0;
    // The grid is a display switch like the readout boxes: a reset leaves it
    // as it shows, and its flag and bold caption go on telling so.
    model::SetStartupFigure(state_);
    RedrawFigure();
}

void MainWindow::Command1Click() {
    ResetFigure();
}

void MainWindow::Command2Click() {
    close();
}

void MainWindow::RedrawFigure() {
    // The redraw parks every straight line and trace. What the panel still
    // counts as drawn comes back: the lines of ticked slots where the teacher
    // drew them, and the traces at their angles on the circle as it now is.
    // A reset unticks the slots and clears the count first and keeps nothing.
    const std::vector<canvas::LineItem> lines = items_.Line4;
    const canvas::RedrawOutcome outcome =
        canvas::RedrawFigure(state_, raster_, items_, MarkOptionsFromPanel());
    for (int k = 0; k < 5; ++k) {
        if (panel_.Check1[k]->Value() == 1) items_.Line4[k] = lines[k];
    }
    for (int k = 0; k < state_.traceCount; ++k)
        PlaceTrace(k);
    ShowReadouts(outcome.readouts);
    ApplyReadoutVisibility(outcome.inscribedReadout);
}

void MainWindow::DrawAngleMarks() {
    ApplyReadoutVisibility(canvas::DrawAngleMarks(state_, raster_, MarkOptionsFromPanel()));
}

void MainWindow::UpdateAngleReadouts() {
    ShowReadouts(model::ComputeAngleReadouts(state_));
}

void MainWindow::ShowReadouts(const model::AngleReadouts& readouts) {
    SetReadoutText(panel_.Label5[0], QString::fromStdString(readouts.central));
    SetReadoutText(panel_.Label5[1], QString::fromStdString(readouts.inscribed));
    NameReadouts(panel_);
}

void MainWindow::ApplyReadoutVisibility(canvas::ReadoutVisibility visibility) {
    // The degree sign is left to its check box alone.
    if (visibility == canvas::ReadoutVisibility::kHide) panel_.Label5[1]->hide();
    if (visibility == canvas::ReadoutVisibility::kShow) panel_.Label5[1]->show();
}

canvas::MarkOptions MainWindow::MarkOptionsFromPanel() const {
    return {.arcBand = panel_.Check5->Value() != 0,
            .inscribedReadout = panel_.Check2[1]->Value() != 0};
}

void MainWindow::ConnectHandlers() {
    // Every handler runs to its end before the surface shows the result.
    const auto behaviour = [this](auto handler) {
        return [this, handler] {
            handler();
            gamen_->Refresh();
        };
    };
    const auto clicked = [this, behaviour](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, behaviour(handler));
    };

    clicked(panel_.Command1, [this] { Command1Click(); });
    clicked(panel_.Command2, [this] { Command2Click(); });
    clicked(panel_.Command3, [this] { Command3Click(); });
    clicked(panel_.Command4, [this] { Command4Click(); });
    clicked(panel_.Command5, [this] { Command5Click(); });
    clicked(panel_.Command6, [this] { Command6Click(); });
    for (int i = 0; i < 2; ++i) {
        clicked(panel_.Command7[i], [this, i] { Command7Click(i); });
        panel_.Check2[i]->OnClick(behaviour([this, i] { Check2Click(i); }));
    }
    for (int i = 0; i < 5; ++i)
        panel_.Check1[i]->OnClick(behaviour([this, i] { Check1Click(i); }));
    panel_.Check4->OnClick(behaviour([this] { Check4Click(); }));
    panel_.Check5->OnClick(behaviour([this] { Check5Click(); }));
    for (int i = 0; i < 8; ++i) {
        options_.OnClick(panel_.Option1[i], behaviour([this, i] { Option1Click(i); }));
    }
    for (int i = 0; i < 4; ++i) {
        options_.OnClick(panel_.Option2[i], behaviour([this, i] { Option2Click(i); }));
    }
    gamen_->SetPointerHandlers({.down = [this](const PointerEvent& e) { gamenMouseDown(e); },
                                .move = [this](const PointerEvent& e) { gamenMouseMove(e); },
                                .up = [this](const PointerEvent& e) { gamenMouseUp(e); }});
}

}  // namespace ui
