#pragma once

#include "canvas/pixel_grid.h"
#include "canvas/raster_layer.h"

namespace lesson {

// A place on the window, in pixels from the client area's top left corner.
struct Box {
    int left;
    int top;
    int width;
    int height;

    int right() const { return left + width; }
    bool operator==(const Box&) const = default;
};

// The client area, whose layout never changes, in the panel's colour.
inline constexpr int kClientWidth = 1014;
inline constexpr int kClientHeight = 700;
inline constexpr canvas::Rgb kPanelColour = 0xFFC0FFC0;

// The drawing area: a sunken frame this wide round the raster's surface.
inline constexpr int kDrawingAreaFrame = 2;
inline constexpr Box kDrawingAreaBox{16, 56, canvas::kRasterWidth + 2 * kDrawingAreaFrame,
                                     canvas::kRasterHeight + 2 * kDrawingAreaFrame};

// Focus and the keyboard's selection show in one strong orange that no
// figure item, mark or panel colour uses, on the pale green panel, on grey
// buttons and on the white drawing surface alike.
inline constexpr canvas::Rgb kFocusColour = 0xFFFF6600;
inline constexpr int kFocusLineWidth = 2;
// The ring round the point or handle that the keys move.
inline constexpr int kSelectionRingRadius = 14;

}  // namespace lesson
