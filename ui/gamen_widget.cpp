/*
 * Shows the raster with the overlay items on top and passes mouse input on as pointer events. A
 * framed outer widget holds an inner surface; each mouse event there goes through Deliver, which
 * calls the matching handler and then asks for a repaint. A repaint reads the raster and the items
 * as they stand at that moment, through a pointer and a reference, so both must outlive the
 * widget.
 */
#include "gamen_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "overlay_view.h"

namespace ui {

namespace {

// The codes combine as bits: left and right held together give 1 + 2 = 3, and other buttons add
// nothing.
std::int16_t ButtonCode(Qt::MouseButtons buttons) {
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
    std::int16_t code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

}  // namespace

// The drawing surface itself: its pixel (0, 0) is the raster's pixel (0, 0),
// so event positions are canvas pixels as they come.
class DrawingSurface : public QWidget {
  public:
    DrawingSurface(const canvas::RasterLayer& raster, const canvas::OverlayItems& items,
                   QWidget* parent)
        : QWidget(parent),
          items_(items),
          image_(reinterpret_cast<const uchar*>(raster.pixels()), canvas::kRasterWidth,
                 canvas::kRasterHeight, canvas::kRasterWidth * 4, QImage::Format_RGB32) {
        setGeometry(2, 2, canvas::kRasterWidth, canvas::kRasterHeight);
        // The raster covers the whole surface, so Qt need not clear the background before a paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves arrive with no button held too: the eraser cursor follows them.
        setMouseTracking(true);
    }

    PointerHandlers handlers;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
        PaintOverlayItems(painter, items_);
    }

    void mousePressEvent(QMouseEvent* event) override {
        // A press or release reports the one button that changed, while a move reports the buttons
        // still held.
        Deliver(handlers.down, event, ButtonCode(event->button()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Deliver(handlers.move, event, ButtonCode(event->buttons()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Deliver(handlers.up, event, ButtonCode(event->button()));
    }

  private:
    void Deliver(const std::function<void(const PointerEvent&)>& handler, QMouseEvent* event,
                 std::int16_t button) {
        // An event with no handler set is dropped, without a repaint.
        if (!handler) return;
        const QPointF at = event->position();
        handler({button, ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y())});
        // Whatever the handler changed is on the screen once it returns.
        update();
    }

    const canvas::OverlayItems& items_;
    // Wraps the raster's pixels without copying them.
    const QImage image_;
};

GamenWidget::GamenWidget(const canvas::RasterLayer& raster, const canvas::OverlayItems& items,
                         QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The 4 extra pixels are the 2-pixel frame on both sides: 874 + 4 = 878 wide, with the surface
    // at (2, 2).
    setGeometry(16, 56, canvas::kRasterWidth + 4, canvas::kRasterHeight + 4);
    surface_ = new DrawingSurface(raster, items, this);
}

QWidget* GamenWidget::surface() const {
    return surface_;
}

void GamenWidget::SetPointerHandlers(PointerHandlers handlers) {
    surface_->handlers = std::move(handlers);
}

}  // namespace ui
