#include "main_window.h"

#include <QCloseEvent>
#include <QShortcut>

#include "keyboard_figure_control.h"
#include "touch_input.h"
#include "ui/panel/focus_ring.h"
#include "ui/panel/shortcuts.h"
#include "ui/surface/accessible_names.h"

namespace ui {

MainWindow::MainWindow()
    : lesson_(*this),
      panelView_(*this, lesson_.panel(), [this](const std::function<void()>& call) { Run(call); }) {
    setFixedSize(kClientSize);
    // At a fractional scale Qt asks the window manager to size the window in
    // steps of one logical pixel, two or three device pixels, counted from
    // the base size. Counted from the client size they keep the window
    // exact, also when the manager gives it back from full screen.
    setBaseSize(kClientSize);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor::fromRgb(lesson::kPanelColour));
    setPalette(background);
    setAutoFillBackground(true);
    drawingArea_ = new DrawingArea(lesson_.raster(), lesson_.items(), this);
    ConnectPointer();
    AddShortcuts(this, panelView_);
    AddHistoryShortcuts(this, [this](lesson::ShortcutAction action) { MoveInHistory(action); });
    keyboard_ = new KeyboardFigureControl(*this);
    new TouchInput(*this);
    new FocusRing(this, {{drawingArea_->surface(), drawingArea_}});
    fullScreen_ = new FullScreen(*this, kClientSize);
    panelView_.Show();
}

void MainWindow::PointerDown(const PointerEvent& event) {
    Run([this, &event] { lesson_.PointerDown(event); });
}

void MainWindow::PointerMove(const PointerEvent& event) {
    Run([this, &event] { lesson_.PointerMove(event); });
}

void MainWindow::PointerUp(const PointerEvent& event) {
    Run([this, &event] { lesson_.PointerUp(event); });
}

bool MainWindow::SelectForKeys(model::DragTarget target) {
    bool selected = false;
    Run([this, target, &selected] { selected = lesson_.SelectForKeys(target); });
    return selected;
}

bool MainWindow::StepKeySelection(int sign, bool large) {
    bool stepped = false;
    Run([this, sign, large, &stepped] { stepped = lesson_.StepKeySelection(sign, large); });
    return stepped;
}

void MainWindow::MoveInHistory(lesson::ShortcutAction action) {
    bool moved = false;
    Run([this, action, &moved] {
        moved = action == lesson::ShortcutAction::kUndo ? lesson_.Undo() : lesson_.Redo();
    });
    if (moved) DrawingAreaChanged(drawingArea_->surface());
}

void MainWindow::ShowCallResult() {
    panelView_.Show();
    drawingArea_->Refresh();
    keyboard_->ShowSelection();
}

void MainWindow::Quit() {
    close();
}

bool MainWindow::event(QEvent* event) {
    // A dialog that opens while a button is held on the drawing area takes
    // the release: the press ends where the pointer last was, as a release
    // there would end it, and nothing follows the pointer afterwards.
    if (event->type() == QEvent::WindowBlocked) {
        PointerUp({lesson::kLeftButton, 0, lesson_.lastPointer().x, lesson_.lastPointer().y});
    }
    return QWidget::event(event);
}

// The application quits once its event loop comes round again, and until
// then whatever is on its way to the window would still reach it: keys
// already typed would press its buttons, F11 would show it again, and a print
// still under way would answer. A prompt or a message opened so keeps the
// program running with no window on the screen. So a closed window takes
// nothing more: no call of the logic, no shortcut, no print.
void MainWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    for (QShortcut* shortcut : findChildren<QShortcut*>())
        shortcut->setEnabled(false);
    printTarget_.reset();
    QWidget::closeEvent(event);
}

void MainWindow::ConnectPointer() {
    drawingArea_->SetPointerHandlers({.down = [this](const PointerEvent& e) { PointerDown(e); },
                                      .move = [this](const PointerEvent& e) { PointerMove(e); },
                                      .up = [this](const PointerEvent& e) { PointerUp(e); }});
}

}  // namespace ui
