#pragma once

#include <QObject>

#include "model/figure_state.h"

namespace ui {

class MainWindow;
class SelectionMarker;

// Moving the figure without a pointer. With the drawing surface focused, P,
// A and B select a point and R the radius handle; the arrow keys then move
// the point by 1 degree (Shift: 10) around the circle, Up and Right
// counter-clockwise, or the handle by 1 pixel (Shift: 10), Up and Right
// outwards, up to the radius limits. Each key step is a drag step of the
// pointer to where the new angle or radius lies, through the window logic's
// own move handler, so counters, readouts, marks, nonClear and traces follow
// exactly as for a drag. In memo and straight-line mode, as during a pointer
// drag, the keys do nothing.
class KeyboardFigureControl : public QObject {
    Q_OBJECT

  public:
    explicit KeyboardFigureControl(MainWindow& window);

    // Moves the selection's ring to where the last call of the logic left it.
    void ShowSelection();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void Changed();

    MainWindow& window_;
    SelectionMarker* marker_;
};

}  // namespace ui
