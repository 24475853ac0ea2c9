#pragma once

#include <QWidget>
#include <memory>

#include "lesson/lesson.h"
#include "lesson/shortcuts.h"
#include "lesson/window_layout.h"
#include "name_prompt.h"
#include "print_dialogs.h"
#include "ui/panel/panel_view.h"
#include "ui/print/print_target.h"
#include "ui/screens/full_screen.h"
#include "ui/surface/drawing_area.h"

namespace ui {

class KeyboardFigureControl;
class TouchInput;

// The one window as Qt shows it. The window's logic, with the figure, the
// tools, the raster, the overlay items and the panel data, lives in the
// lesson layer; this class shows that data in widgets and turns the user's
// clicks, pointer and keyboard events into the logic's calls. Each call runs
// to its end before the widgets and the surface show the result.
class MainWindow : public QWidget, private lesson::FrontEnd {
    Q_OBJECT

  public:
    // The client area; the layout inside it never changes.
    static constexpr QSize kClientSize{lesson::kClientWidth, lesson::kClientHeight};

    MainWindow();

    // Where the client area lies in the window: the corner, but for full screen.
    QRect clientRect() const { return fullScreen_->clientRect(); }

    // What the window shows, to read; it changes only through the widgets.
    const model::FigureState& figure() const { return lesson_.figure(); }
    const lesson::Tools& tools() const { return lesson_.tools(); }
    const canvas::RasterLayer& raster() const { return lesson_.raster(); }
    const canvas::OverlayItems& items() const { return lesson_.items(); }
    const lesson::Panel& panel() const { return lesson_.panel(); }
    const PanelView& panelView() const { return panelView_; }
    DrawingArea* drawingArea() const { return drawingArea_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The keyboard's figure steps and the fingers belong to the drawing area
    // as its pointer does; tests reach past the widgets only through the
    // access of tests/ui/main_window_access.h.
    friend class KeyboardFigureControl;
    friend class TouchInput;
    friend struct MainWindowTestAccess;

    // Pointer input on the drawing area.
    void PointerDown(const PointerEvent& event);
    void PointerMove(const PointerEvent& event);
    void PointerUp(const PointerEvent& event);

    // The keyboard's choice of what to move, and a step of it; true when
    // something changed.
    bool SelectForKeys(model::DragTarget target);
    bool StepKeySelection(int sign, bool large);
    // Undo or redo from the keys; a screen reader hears the figure as it is
    // then, as after a drag.
    void MoveInHistory(lesson::ShortcutAction action);

    // Runs a call of the logic, then shows the panel data, the surface and
    // the keys' selection as it left them. A closed window runs none.
    template <class Call>
    void Run(Call call) {
        if (closed_) return;
        call();
        ShowCallResult();
    }
    void ShowCallResult();
    void ConnectPointer();

    void Quit() override;
    // Opens the name prompt; its answer reaches the lesson in a call of its
    // own once the user has answered.
    void AskName(const std::string& title, const std::string& message) override;
    // Sends the page and shows that a print is under way until the print
    // system answers, in PrintAnswered.
    void SendPage() override;
    void PrintAnswered(const PrintOutcome& outcome);

    lesson::Lesson lesson_;
    PanelView panelView_;
    DrawingArea* drawingArea_;
    KeyboardFigureControl* keyboard_;
    FullScreen* fullScreen_;
    NamePrompt namePrompt_ = OpenNamePrompt;
    // Gone once the window has closed.
    std::unique_ptr<PrintTarget> printTarget_ =
        std::make_unique<SystemPrintTarget>(WindowPrintDialogs(this));
    bool closed_ = false;
};

}  // namespace ui
