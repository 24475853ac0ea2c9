/*
 * Scales the widget's offset within its top-level window to device pixels.
 */
#include "device_pixels.h"

namespace ui {

DevicePlacement PlacementOnDevice(const QWidget& widget) {
    const double scale = widget.devicePixelRatioF();
    return {scale, widget.mapTo(widget.window(), QPointF(0, 0)) * scale};
}

}  // namespace ui
