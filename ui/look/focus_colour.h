#pragma once

#include <QColor>

namespace ui {

// Focus and the keyboard's selection are shown in one strong orange that no
// figure item, mark or panel colour uses, on the pale green panel, on grey
// buttons and on the white drawing surface alike.
inline const QColor kFocusColour{0xFF, 0x66, 0x00};
inline constexpr int kFocusLineWidth = 2;

}  // namespace ui
