#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "model/figure_state.h"
#include "panel.h"

namespace ui {

// Gives every panel control a name that makes sense read alone, so that the
// three "赤" rows, the two erasers and the slot digits can be told apart.
void NameControls(Panel& panel);

// Names the readouts by their meaning and their value, 「中心角 100°」;
// assistive technology hears of each change of a name.
void NameReadouts(const Panel& panel);

// Names the memo, straight-line and grid buttons as the data shows them,
// 「メモ オン」 while the tool is on: the ear's bold caption.
void NameToolStates(const lesson::Panel& data, const Panel& panel);

// Shows the drawing surface to assistive technology as a named canvas whose
// description `describe` writes each time it is asked, so it always tells
// the figure as it is.
void NameDrawingArea(QWidget* surface, std::function<QString()> describe);

// Tells assistive technology that the drawing area's description changed.
void DrawingAreaChanged(QWidget* surface);

// The figure in words: the angles of P, A and B, the radius, the angles the
// marks show, which part the keys move and how.
QString DescribeFigure(const model::FigureState& state, model::DragTarget keySelection);

}  // namespace ui
