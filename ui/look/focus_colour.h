#pragma once

#include <QColor>

#include "lesson/window_layout.h"

namespace ui {

// The lesson's one orange for the focus and the keyboard's selection.
inline const QColor kFocusColour = QColor::fromRgb(lesson::kFocusColour);
inline constexpr int kFocusLineWidth = lesson::kFocusLineWidth;

}  // namespace ui
