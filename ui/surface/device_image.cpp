/*
 * Offers direct pixel access only when every condition for it holds; otherwise the result has a
 * null image and the caller has to go through the painter.
 */
#include "device_image.h"

#include <QPaintEngine>

namespace ui {

DeviceImage DeviceImageOf(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping())
        return {};
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    // The device type checked above is what makes this downcast valid.
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied) {
        return {};
    }
    QRegion clip = engine->systemClip();
    if (clip.isEmpty()) return {};
    return {image, std::move(clip)};
}

}  // namespace ui
