#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

// Shows the drawing surface to assistive technology as a named canvas whose
// description `describe` writes each time it is asked, so it always tells
// the figure as it is.
void NameDrawingArea(QWidget* surface, std::function<QString()> describe);

// Tells assistive technology that the drawing area's description changed.
void DrawingAreaChanged(QWidget* surface);

}  // namespace ui
