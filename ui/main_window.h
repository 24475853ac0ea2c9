#pragma once

#include <QShortcut>
#include <QWidget>

#include "canvas/overlay_items.h"
#include "canvas/raster_layer.h"
#include "canvas/redraw_figure.h"
#include "controls.h"
#include "gamen_widget.h"
#include "model/figure_state.h"
#include "name_prompt.h"
#include "panel.h"
#include "print_target.h"

namespace ui {

// The one window, Form1. It owns the figure state, the raster, the overlay
// items and the panel for its whole life; its handlers, grouped by the file
// that holds them, do all the work on the window's event thread.
class MainWindow : public QWidget {
  public:
    // The client area; the layout inside it never changes.
    static constexpr QSize kClientSize{1014, 700};

    MainWindow();

    // Start-up, reset and quit (main_window.cpp).
    void Load();
    void ResetFigure();
    void Command1Click();
    void Command2Click();

    // The shared procedures that repaint the figure and its readouts.
    void RedrawFigure();
    void DrawAngleMarks();
    void UpdateAngleReadouts();

    // Pointer input on the drawing area (pointer_input.cpp).
    void gamenMouseDown(const PointerEvent& event);
    void gamenMouseMove(const PointerEvent& event);
    void gamenMouseUp(const PointerEvent& event);

    // Memo pen and straight lines (drawing_tools.cpp).
    void Command3Click();
    void Command5Click();
    void Check1Click(int index);
    void Option1Click(int index);
    void Option2Click(int index);

    // Display options and traces (display_options.cpp).
    void Check2Click(int index);
    void Check4Click();
    void Check5Click();
    void Command4Click();
    void Command7Click(int index);

    // Printing (printing.cpp). Tests put their own prompt and page output in
    // place of the dialogs and the system's printer.
    void Command6Click();
    void SetNamePrompt(NamePrompt prompt) { namePrompt_ = std::move(prompt); }
    void SetPrintTarget(std::unique_ptr<PrintTarget> target) { printTarget_ = std::move(target); }

    // Full screen for a projection (full_screen.cpp): F11 switches it on and
    // off at the present scale, Escape leaves it. The client area keeps its
    // layout and sits centred on the panel colour.
    void ToggleFullScreen();
    void LeaveFullScreen();
    // Where the client area lies in the window: the corner, but for full screen.
    QRect clientRect() const { return {clientOffset_, kClientSize}; }

    model::FigureState& figure() { return state_; }
    const model::FigureState& figure() const { return state_; }
    canvas::RasterLayer& raster() { return raster_; }
    canvas::OverlayItems& items() { return items_; }
    Panel& panel() { return panel_; }
    OptionGroup& options() { return options_; }
    GamenWidget* gamen() const { return gamen_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ConnectHandlers();
    void ConnectFullScreenKeys();
    std::int16_t FirstFreeLineSlot() const;
    void DropDraggedLine();
    void LeaveTrace();
    void EraseTrace();
    void PlaceTrace(int k);
    std::int16_t MemoPenWidth() const;
    void ApplyReadoutVisibility(canvas::ReadoutVisibility visibility);
    void ShowReadouts(const model::AngleReadouts& readouts);
    canvas::MarkOptions MarkOptionsFromPanel() const;

    model::FigureState state_;
    // Where P, A and B stood when each trace was left, so that a trace can be
    // laid on the circle again when the radius changes.
    struct TraceAngles {
        double p;
        double a;
        double b;
    };
    std::array<TraceAngles, 5> traceAngles_{};
    canvas::RasterLayer raster_;
    canvas::OverlayItems items_;
    OptionGroup options_;
    Panel panel_;
    GamenWidget* gamen_;
    QPoint clientOffset_;
    QShortcut* leaveFullScreen_ = nullptr;
    NamePrompt namePrompt_ = PromptModally;
    std::unique_ptr<PrintTarget> printTarget_ = std::make_unique<SystemPrintTarget>();
};

}  // namespace ui
