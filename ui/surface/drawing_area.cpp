#include "drawing_area.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "changed_area.h"
#include "device_image.h"
#include "device_pixels.h"
#include "lesson/window_layout.h"
#include "overlay_view.h"
#include "raster_view.h"

namespace ui {

namespace {

std::int16_t ButtonCode(Qt::MouseButtons buttons) {
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton) code |= lesson::kLeftButton;
    if (buttons & Qt::RightButton) code |= lesson::kRightButton;
    if (buttons & Qt::MiddleButton) code |= lesson::kMiddleButton;
    return code;
}

std::int16_t ModifierCode(Qt::KeyboardModifiers modifiers) {
    std::int16_t code = 0;
    if (modifiers & Qt::ShiftModifier) code |= lesson::kShiftKey;
    if (modifiers & Qt::ControlModifier) code |= lesson::kCtrlKey;
    if (modifiers & Qt::AltModifier) code |= lesson::kAltKey;
    return code;
}

}  // namespace

// The drawing surface itself: its pixel (0, 0) is the raster's pixel (0, 0).
class DrawingSurface : public QWidget {
    Q_OBJECT

  public:
    DrawingSurface(canvas::RasterLayer& raster, const canvas::OverlayItems& items, QWidget* parent)
        : QWidget(parent),
          raster_(raster),
          items_(items),
          image_(reinterpret_cast<const uchar*>(raster.pixels()), canvas::kRasterWidth,
                 canvas::kRasterHeight, canvas::kRasterWidth * 4, QImage::Format_RGB32),
          view_(image_, items),
          shownPixels_(raster.pixels(),
                       raster.pixels() + canvas::kRasterWidth * canvas::kRasterHeight),
          shownItems_(items) {
        setGeometry(lesson::kDrawingAreaFrame, lesson::kDrawingAreaFrame, canvas::kRasterWidth,
                    canvas::kRasterHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves arrive with no button held too: the eraser cursor follows them.
        setMouseTracking(true);
    }

    PointerHandlers handlers;

    // Paints again only what changed since the last refresh: the raster
    // pixels that differ from those last shown and the items that moved.
    void Refresh() {
        AddOverlayChanges(changed_, shownItems_, items_);
        shownItems_ = items_;
        TakeChangedPixels();
        const QRegion area = changed_.Take();
        if (!area.isEmpty()) update(area);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const DeviceImage device = DeviceImageOf(painter);
        if (device.image != nullptr) {
            view_.Fill(device, painter.deviceTransform());
        } else {
            for (const QRect& area : event->region())
                view_.Paint(painter, area);
        }
        overlay_.Paint(painter, device, items_, event->region());
    }

    void mousePressEvent(QMouseEvent* event) override {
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
        if (!handler) return;
        const QPointF at = SurfacePixel(*event);
        handler({button, ModifierCode(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y())});
    }

    // The surface pixel shown under the pointer's device pixel; at scale 1
    // simply the pixel the position lies in.
    QPointF SurfacePixel(const QMouseEvent& event) const {
        const DevicePlacement placement = PlacementOnDevice(*this);
        const QPointF device = PointerOnDevice(*this, event, placement);
        return {SurfacePixelAt(device.x(), placement.origin.x(), placement.scale),
                SurfacePixelAt(device.y(), placement.origin.y(), placement.scale)};
    }

    // Adds the boxes of raster pixels that differ from those last shown,
    // which become the ones shown. The raster names boxes that hold every
    // change; within each the rows are compared, since a drag step clears
    // and repaints much more than it changes.
    void TakeChangedPixels() {
        for (const canvas::PixelBox& candidates : raster_.TakeChangedBoxes()) {
            const QRect box = TakeChangedPixelsIn(candidates);
            // At a fractional scale Qt rounds the edges of an update area to
            // device pixels its own way; one pixel more on each side makes
            // sure the whole block of every changed pixel is painted.
            if (box.isEmpty()) continue;
            view_.RasterChanged(box);
            changed_.AddBox(box.adjusted(-1, -1, 1, 1));
        }
    }

    QRect TakeChangedPixelsIn(const canvas::PixelBox& candidates) {
        const canvas::Rgb* now = raster_.pixels();
        canvas::Rgb* shown = shownPixels_.data();
        constexpr int width = canvas::kRasterWidth;
        const auto span = static_cast<std::size_t>(candidates.right - candidates.left);
        int top = -1;
        int bottom = -1;
        int left = candidates.right;
        int right = candidates.left - 1;
        for (int y = candidates.top; y < candidates.bottom; ++y) {
            const canvas::Rgb* a = now + static_cast<std::ptrdiff_t>(y) * width;
            const canvas::Rgb* b = shown + static_cast<std::ptrdiff_t>(y) * width;
            if (std::memcmp(a + candidates.left, b + candidates.left, span * sizeof(canvas::Rgb)) ==
                0) {
                continue;
            }
            if (top < 0) top = y;
            bottom = y;
            int first = candidates.left;
            while (a[first] == b[first])
                ++first;
            int last = candidates.right - 1;
            while (a[last] == b[last])
                --last;
            left = std::min(left, first);
            right = std::max(right, last);
        }
        if (top < 0) return {};
        const QRect box(QPoint(left, top), QPoint(right, bottom));
        for (int y = top; y <= bottom; ++y) {
            const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(y) * width + left;
            std::memcpy(shown + start, now + start,
                        static_cast<std::size_t>(box.width()) * sizeof(canvas::Rgb));
        }
        return box;
    }

    canvas::RasterLayer& raster_;
    const canvas::OverlayItems& items_;
    // Wraps the raster's pixels without copying them: their block stays put
    // while the raster lives (canvas::RasterLayer::pixels()). The raster
    // belongs to the window's logic, which a closing window destroys before
    // its child widgets, this one among them; the image is read only while
    // painting, which cannot happen once the window's destruction has begun.
    // Every refresh asks the raster for its changes first, which brings the
    // block up to date before anything is painted.
    const QImage image_;
    RasterView view_;
    OverlayPainter overlay_;
    // What the screen shows, to find what a handler changed.
    std::vector<canvas::Rgb> shownPixels_;
    canvas::OverlayItems shownItems_;
    ChangedArea changed_;
};

DrawingArea::DrawingArea(canvas::RasterLayer& raster, const canvas::OverlayItems& items,
                         QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    const lesson::Box& box = lesson::kDrawingAreaBox;
    setGeometry(box.left, box.top, box.width, box.height);
    surface_ = new DrawingSurface(raster, items, this);
}

QWidget* DrawingArea::surface() const {
    return surface_;
}

void DrawingArea::Refresh() {
    surface_->Refresh();
}

void DrawingArea::SetPointerHandlers(PointerHandlers handlers) {
    surface_->handlers = std::move(handlers);
}

}  // namespace ui

#include "drawing_area.moc"
