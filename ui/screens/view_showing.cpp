/*
 * Follows the window's proxy to its scene and that scene's first view; a missing link gives null.
 */
#include "view_showing.h"

#include <QGraphicsProxyWidget>

namespace ui {

QGraphicsView* ViewShowing(const QWidget& window) {
    const QGraphicsProxyWidget* proxy = window.graphicsProxyWidget();
    if (proxy == nullptr || proxy->scene() == nullptr || proxy->scene()->views().isEmpty())
        return nullptr;
    return proxy->scene()->views().front();
}

}  // namespace ui
