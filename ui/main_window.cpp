/*
 * Joins the widgets of the window to the lesson logic, which holds the data they show. Clicks,
 * ticks, options, pointer events and key steps all enter the logic through Run. ShowCallResult
 * carries the state the other way, from the logic to the widgets. Since showing data also makes
 * widgets report changes, boxes and options are compared with the logic before a call is made.
 */
#include "main_window.h"

#include "accessible_names.h"
#include "focus_ring.h"
#include "keyboard_figure_control.h"
#include "shortcuts.h"

namespace ui {

// The widgets are built as the design places them, from the panel as it is
// before start-up; showing the started logic's panel then sets what start-up
// changed, as it does after every call.
MainWindow::MainWindow()
    : logic_(*this), options_(this), panel_(BuildPanel(this, options_, lesson::BuildPanel())) {
    setFixedSize(kClientSize);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(background);
    setAutoFillBackground(true);
    // Must exist before the steps below: the readouts are fitted to its edge, ConnectHandlers
    // hands it the pointer handlers, and the focus ring needs its surface.
    gamen_ = new DrawingArea(logic_.raster(), logic_.items(), this);
    // QRect::right() is the last column inside: an area at 0 that is 700 wide gives 699, so 1 is
    // added to reach the first free column.
    FitReadoutsBeside(panel_, gamen_->geometry().right() + 1);
    ConnectHandlers();
    NameControls(panel_);
    AddShortcuts(this, panel_);
    keyboard_ = new KeyboardFigureControl(*this);
    new FocusRing(this, {{gamen_->surface(), gamen_}});
    ConnectFullScreenKeys();
    ShowPanel(logic_.panel(), panel_, *this);
}

void MainWindow::gamenMouseDown(const PointerEvent& event) {
    Run([this, &event] { logic_.gamenMouseDown(event); });
}

void MainWindow::gamenMouseMove(const PointerEvent& event) {
    Run([this, &event] { logic_.gamenMouseMove(event); });
}

void MainWindow::gamenMouseUp(const PointerEvent& event) {
    Run([this, &event] { logic_.gamenMouseUp(event); });
}

// The answer comes back through a captured reference and stays false unless the logic sets it.
bool MainWindow::StepKeySelection(int sign, bool large) {
    bool stepped = false;
    Run([this, sign, large, &stepped] { stepped = logic_.StepKeySelection(sign, large); });
    return stepped;
}

// Uses gamen_ and keyboard_, so it must not run before the constructor has made both.
void MainWindow::ShowCallResult() {
    ShowPanel(logic_.panel(), panel_, *this);
    gamen_->Refresh();
    keyboard_->ShowSelection();
}

void MainWindow::Quit() {
    close();
}

void MainWindow::ConnectHandlers() {
    // Copies the call into the slot, which outlives this function.
    const auto behaviour = [this](auto call) { return [this, call] { Run(call); }; };
    const auto clicked = [this, behaviour](QPushButton* button, auto call) {
        connect(button, &QPushButton::clicked, this, behaviour(call));
    };
    // A box's value reaches the logic only when it differs from the data: the
    // widget reports every change, also the ones that showing the data makes.
    const auto ticked = [behaviour](CheckBox* box, lesson::CheckBox& logicBox) {
        box->OnClick([box, &logicBox,
                      run = behaviour([box, &logicBox] { logicBox.SetValue(box->Value()); })] {
            if (box->Value() != logicBox.Value()) run();
        });
    };
    const auto selected = [this, behaviour](QRadioButton* button, int option) {
        lesson::OptionGroup& group = logic_.panel().options;
        options_.OnClick(
            button, [&group, option, run = behaviour([&group, option] { group.Select(option); })] {
                // With option 3 selected, a report for 3 does nothing, while one for 5 selects 5.
                if (group.Selected() != option) run();
            });
    };

    // The handlers keep pointers and references into this panel, so it must stay in place while
    // they are connected.
    lesson::Panel& logicPanel = logic_.panel();
    const std::pair<QPushButton*, const lesson::Button*> buttons[] = {
        {panel_.Command1, &logicPanel.Command1},
        {panel_.Command2, &logicPanel.Command2},
        {panel_.Command3, &logicPanel.Command3},
        {panel_.Command4, &logicPanel.Command4},
        {panel_.Command5, &logicPanel.Command5},
        {panel_.Command6, &logicPanel.Command6},
        {panel_.Command7[0], &logicPanel.Command7[0]},
        {panel_.Command7[1], &logicPanel.Command7[1]}};
    for (const auto& [widget, button] : buttons)
        clicked(widget, [button] { button->Click(); });
    for (std::size_t i = 0; i < 2; ++i)
        ticked(panel_.Check2[i], logicPanel.Check2[i]);
    for (std::size_t i = 0; i < 5; ++i)
        ticked(panel_.Check1[i], logicPanel.Check1[i]);
    ticked(panel_.Check3, logicPanel.Check3);
    ticked(panel_.Check4, logicPanel.Check4);
    ticked(panel_.Check5, logicPanel.Check5);
    for (int i = 0; i < 8; ++i)
        selected(panel_.Option1[static_cast<std::size_t>(i)], lesson::PenOption(i));
    // Both button sets share one group with a single selection, and indices 0 to 3 occur in both,
    // so their option numbers must differ.
    for (int i = 0; i < 4; ++i)
        selected(panel_.Option2[static_cast<std::size_t>(i)], lesson::LineColourOption(i));
    gamen_->SetPointerHandlers({.down = [this](const PointerEvent& e) { gamenMouseDown(e); },
                                .move = [this](const PointerEvent& e) { gamenMouseMove(e); },
                                .up = [this](const PointerEvent& e) { gamenMouseUp(e); }});
}

}  // namespace ui
