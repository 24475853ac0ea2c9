#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "model/figure_state.h"

namespace ui {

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
