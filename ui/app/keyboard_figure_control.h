#pragma once

#include <QObject>

#include "model/figure_state.h"

namespace ui {

class MainWindow;
class SelectionMarker;

// The keys of the window logic's figure steps. With the drawing surface
// focused, P, A, B and R select P, A, B or the radius handle; Up and Right
// step the selection by +1, Down and Left by -1, with Shift the large step.
// What a step moves, how far, and when it is refused is the logic's. A ring
// above the surface marks the selection while the surface has the focus.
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
