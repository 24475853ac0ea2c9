/*
 * Converts widget positions to device pixels, both for windows shown directly and for those
 * embedded in a graphics view.
 */
#include "device_pixels.h"

#include <QGraphicsProxyWidget>
#include <QWindow>

#include "ui/screens/view_showing.h"

namespace ui {

DevicePlacement PlacementOnDevice(const QWidget& widget) {
    const QWidget& window = *widget.window();
    const QPointF inWindow = widget.mapTo(&window, QPointF(0, 0));
    if (const QGraphicsView* view = ViewShowing(window)) {
        const double ratio = view->devicePixelRatioF();
        // The order matters: window to scene, scene to viewport, then viewport to device pixels.
        // Only m11 is returned, so one scale stands for both axes.
        const QTransform toDevice = window.graphicsProxyWidget()->sceneTransform() *
                                    view->viewportTransform() * QTransform::fromScale(ratio, ratio);
        return {toDevice.m11(), toDevice.map(inWindow)};
    }
    const double scale = widget.devicePixelRatioF();
    // At scale 1.25, a widget at (10, 20) in its window has its origin at (12.5, 25).
    return {scale, inWindow * scale};
}

QPointF PointerOnDevice(const QWidget& widget, const QMouseEvent& event,
                        const DevicePlacement& placement) {
    const QWidget& window = *widget.window();
    const QWindow* shown = window.windowHandle();
    if (event.spontaneous() && shown != nullptr && ViewShowing(window) == nullptr)
        return event.scenePosition() * shown->devicePixelRatio();
    return event.position() * placement.scale + placement.origin;
}

}  // namespace ui
