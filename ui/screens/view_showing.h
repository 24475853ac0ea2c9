#pragma once

#include <QGraphicsView>

namespace ui {

// The graphics view that shows the window as an item of its scene, as a
// window shrunk below its own size is shown (ShrunkWindow), or none.
QGraphicsView* ViewShowing(const QWidget& window);

}  // namespace ui
