#include "overlay_view.h"

#include <QFontMetricsF>
#include <QRegion>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include <variant>
#include "ui/look/fonts.h"

namespace ui {

namespace {

QColor Colour(canvas::Rgb rgb) {
    return QColor::fromRgb(rgb);
}

void Paint(QPainter& painter, const canvas::LineItem& line) {
    if (!line.visible) return;
    // Wide lines end round, as a geometric pen's default end caps do.
    painter.setPen(QPen(Colour(line.borderColour), line.borderWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void Paint(QPainter& painter, const canvas::ShapeItem& shape) {
    if (!shape.visible) return;
    const QRectF box(shape.left, shape.top, shape.width, shape.height);
    const QColor border = Colour(shape.borderColour);
    if (shape.shape == canvas::ShapeKind::kCircle) {
        // The largest circle that fits the box, centred in it.
        const double diameter = std::min(shape.width, shape.height);
        const QRectF circle(box.center().x() - diameter / 2, box.center().y() - diameter / 2,
                            diameter, diameter);
        painter.setBrush(shape.fillStyle == canvas::FillStyleKind::kSolid
                             ? QBrush(Colour(shape.fillColour))
                             : QBrush(Qt::NoBrush));
        painter.setPen(QPen(border, shape.borderWidth));
        painter.drawEllipse(circle);
        painter.setBrush(Qt::NoBrush);
        return;
    }
    // A rectangle covers exactly its box, with its outline inside it.
    if (shape.fillStyle == canvas::FillStyleKind::kSolid)
        painter.fillRect(box, Colour(shape.fillColour));
    const double w = shape.borderWidth;
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), w), border);
    painter.fillRect(QRectF(box.left(), box.bottom() - w, box.width(), w), border);
    painter.fillRect(QRectF(box.left(), box.top(), w, box.height()), border);
    painter.fillRect(QRectF(box.right() - w, box.top(), w, box.height()), border);
}

// A caption can be as long as a typed name. Far fewer characters than this
// fill the whole width of the surface in any of the label fonts, so the rest
// is never seen and is neither measured nor laid out at each repaint.
constexpr qsizetype kLongestShownCaption = 1000;

QString ShownCaption(const canvas::LabelItem& label) {
    QString caption = QString::fromStdString(label.caption);
    if (caption.size() <= kLongestShownCaption) return caption;
    qsizetype end = kLongestShownCaption;
    if (caption.at(end - 1).isHighSurrogate()) --end;
    caption.truncate(end);
    return caption;
}

// A label's font, measures and laid-out text. The letters are painted at
// every repaint of a drag; building the font, measuring and shaping the text
// each time cost more than painting it.
struct LabelLayout {
    QFont font;
    QSizeF size;
    QStaticText text;
};

const LabelLayout& Layout(const canvas::LabelItem& label) {
    static std::unordered_map<std::string, LabelLayout> layouts;
    // Looked up several times per repaint: the key is built from the item's
    // own texts, the caption turned into a QString only for a new layout.
    std::string key = label.font.face;
    key += '\0';
    key.append(reinterpret_cast<const char*>(&label.font.points), sizeof label.font.points);
    key += label.font.bold ? 'b' : 'n';
    // The shown part of a caption lies within its first bytes: a UTF-16 unit
    // takes at most three in UTF-8.
    key.append(label.caption, 0, static_cast<std::size_t>(3 * kLongestShownCaption));
    const auto found = layouts.find(key);
    if (found != layouts.end()) return found->second;
    // Typed names are the only captions that vary; a class's worth of them
    // stays small, but nothing keeps a stale one for ever.
    if (layouts.size() > 64) layouts.clear();
    const QString caption = ShownCaption(label);
    const QFont font = LessonFont(label.font.face, label.font.points, label.font.bold);
    const QFontMetricsF metrics(font);
    QStaticText text(caption);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    return layouts
        .emplace(
            std::move(key),
            LabelLayout{font, QSizeF(metrics.horizontalAdvance(caption), metrics.height()), text})
        .first->second;
}

void Paint(QPainter& painter, const canvas::LabelItem& label) {
    if (!label.visible || label.caption.empty()) return;
    const LabelLayout& layout = Layout(label);
    const QRectF box(QPointF(label.left, label.top), layout.size);
    if (label.backOpaque) painter.fillRect(box, Colour(label.backColour));
    painter.setFont(layout.font);
    painter.setPen(Colour(label.foreColour));
    painter.drawStaticText(box.topLeft(), layout.text);
}

// Room for the pen beyond an item's geometry, and for rounding to device
// pixels at a fractional scale.
constexpr double kPaintSlack = 2;

// How far beyond its geometry a line's or a shape's pen can paint.
template <class Stroked>
double Reach(const Stroked& item) {
    return item.borderWidth / 2.0 + kPaintSlack;
}

// The whole of a line's strokes, unclipped, in surface pixels.
QRectF LineBounds(const canvas::LineItem& line) {
    const double reach = Reach(line);
    return QRectF(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

QRectF ShapeBounds(const canvas::ShapeItem& shape) {
    if (!shape.visible) return {};
    const double reach = Reach(shape);
    return QRectF(shape.left, shape.top, shape.width, shape.height)
        .adjusted(-reach, -reach, reach, reach);
}

QRectF LabelBounds(const canvas::LabelItem& label) {
    if (!label.visible || label.caption.empty()) return {};
    return LabelBox(label).adjusted(-kPaintSlack, -kPaintSlack, kPaintSlack, kPaintSlack);
}

// The part of an item's bounds that can show; an item anywhere off the
// surface, at any distance, paints nothing there.
QRect OnSurface(const QRectF& bounds) {
    if (bounds.isEmpty()) return {};
    const QRectF surface(-kPaintSlack, -kPaintSlack, canvas::kRasterWidth + 2 * kPaintSlack,
                         canvas::kRasterHeight + 2 * kPaintSlack);
    const bool finite = std::isfinite(bounds.left()) && std::isfinite(bounds.top()) &&
                        std::isfinite(bounds.right()) && std::isfinite(bounds.bottom());
    return (finite ? surface.intersected(bounds) : surface).toAlignedRect();
}

void AddArea(ChangedArea& area, const canvas::LineItem& line) {
    if (line.visible) area.AddSegment({line.x1, line.y1}, {line.x2, line.y2}, Reach(line));
}
void AddArea(ChangedArea& area, const canvas::ShapeItem& shape) {
    area.AddBox(OnSurface(ShapeBounds(shape)));
}
void AddArea(ChangedArea& area, const canvas::LabelItem& label) {
    area.AddBox(OnSurface(LabelBounds(label)));
}
// Whether the segment passes through the box (Liang and Barsky's clip).
bool SegmentMeetsBox(QPointF from, QPointF to, const QRectF& box) {
    double first = 0;
    double last = 1;
    const double delta[2] = {to.x() - from.x(), to.y() - from.y()};
    const double start[2] = {from.x(), from.y()};
    const double low[2] = {box.left(), box.top()};
    const double high[2] = {box.right(), box.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
            continue;
        }
        double enter = (low[axis] - start[axis]) / delta[axis];
        double leave = (high[axis] - start[axis]) / delta[axis];
        if (enter > leave) std::swap(enter, leave);
        first = std::max(first, enter);
        last = std::min(last, leave);
        if (first > last) return false;
    }
    return true;
}

// Whether an item paints any pixel of the area: each rectangle of the area
// is tested against what the item strokes, not only its bounding box, so a
// long line or the circle is stroked only where a change lies on it.
bool Reaches(const QRegion& area, const canvas::LineItem& line) {
    if (!line.visible || !area.boundingRect().intersects(OnSurface(LineBounds(line)))) return false;
    const QPointF from(line.x1, line.y1);
    const QPointF to(line.x2, line.y2);
    if (!std::isfinite(from.x()) || !std::isfinite(from.y()) || !std::isfinite(to.x()) ||
        !std::isfinite(to.y())) {
        return true;
    }
    const double reach = Reach(line);
    for (const QRect& box : area) {
        if (SegmentMeetsBox(from, to, QRectF(box).adjusted(-reach, -reach, reach, reach)))
            return true;
    }
    return false;
}

bool Reaches(const QRegion& area, const canvas::ShapeItem& shape) {
    const QRect bounds = OnSurface(ShapeBounds(shape));
    if (!area.intersects(bounds)) return false;
    if (shape.shape != canvas::ShapeKind::kCircle) return true;
    // A circle's outline is a ring; an unfilled one paints nothing inside it.
    const QPointF centre = QRectF(shape.left, shape.top, shape.width, shape.height).center();
    const double radius = std::min(shape.width, shape.height) / 2.0;
    const double reach = Reach(shape);
    const double outer = radius + reach;
    const double inner = shape.fillStyle == canvas::FillStyleKind::kSolid ? 0 : radius - reach;
    for (const QRect& box : area) {
        const QRectF pixels(box);
        const double nearX = std::clamp(centre.x(), pixels.left(), pixels.right());
        const double nearY = std::clamp(centre.y(), pixels.top(), pixels.bottom());
        const double farX =
            std::max(std::abs(pixels.left() - centre.x()), std::abs(pixels.right() - centre.x()));
        const double farY =
            std::max(std::abs(pixels.top() - centre.y()), std::abs(pixels.bottom() - centre.y()));
        if (std::hypot(nearX - centre.x(), nearY - centre.y()) <= outer &&
            std::hypot(farX, farY) >= inner) {
            return true;
        }
    }
    return false;
}

bool Reaches(const QRegion& area, const canvas::LabelItem& label) {
    return area.intersects(OnSurface(LabelBounds(label)));
}

// The device pixels that hold an item's bounds, or none where it reaches
// far beyond the surface: such an item is painted by Qt each time.
QRect DeviceBounds(const QTransform& toDevice, const QRectF& bounds) {
    const QRectF reachable(-canvas::kRasterWidth, -canvas::kRasterHeight, 3 * canvas::kRasterWidth,
                           3 * canvas::kRasterHeight);
    if (!reachable.contains(bounds)) return {};
    return toDevice.mapRect(bounds).toAlignedRect().adjusted(-2, -2, 2, 2);
}

}  // namespace

void PaintLine(QPainter& painter, const canvas::LineItem& line) {
    Paint(painter, line);
}

QRectF LabelBox(const canvas::LabelItem& label) {
    return QRectF(QPointF(label.left, label.top), Layout(label).size);
}

void AddOverlayChanges(ChangedArea& area, const canvas::OverlayItems& before,
                       const canvas::OverlayItems& after) {
    canvas::ForEachNamedItem(
        [&area](const canvas::ItemName&, const auto& was, const auto& is) {
            if (was == is) return;
            AddArea(area, was);
            AddArea(area, is);
        },
        before, after);
}

void OverlayPainter::Paint(QPainter& painter, const DeviceImage& device,
                           const canvas::OverlayItems& items, const QRegion& area) {
    // Exact colours only: no smoothing of lines, shapes or letters.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    std::size_t slot = 0;
    // Qt clips every item to the area anyway; an item that paints nothing
    // inside it is not even stroked.
    canvas::ForEachItem(items, [&](const auto& item) {
        const std::size_t at = slot++;
        if (Reaches(area, item)) PaintItem(painter, device, at, item);
    });
}

void OverlayPainter::PaintItem(QPainter& painter, const DeviceImage& device, std::size_t slot,
                               const canvas::LineItem& line) {
    PaintKept(painter, device, slot, line, LineBounds(line));
}

void OverlayPainter::PaintItem(QPainter& painter, const DeviceImage& device, std::size_t slot,
                               const canvas::ShapeItem& shape) {
    // Only an outline is of one colour.
    if (shape.shape != canvas::ShapeKind::kCircle ||
        shape.fillStyle == canvas::FillStyleKind::kSolid) {
        ui::Paint(painter, shape);
        return;
    }
    PaintKept(painter, device, slot, shape, ShapeBounds(shape));
}

void OverlayPainter::PaintItem(QPainter& painter, const DeviceImage&, std::size_t,
                               const canvas::LabelItem& label) {
    ui::Paint(painter, label);
}

template <class Item>
void OverlayPainter::PaintKept(QPainter& painter, const DeviceImage& device, std::size_t slot,
                               const Item& item, const QRectF& bounds) {
    if (slot >= kept_.size()) kept_.resize(slot + 1);
    Kept& kept = kept_[slot];
    const QTransform toDevice = painter.deviceTransform();
    Item* const before = std::get_if<Item>(&kept.item);
    if (before == nullptr || !(*before == item) || kept.toDevice != toDevice) {
        // Moved, or new: painted by Qt, and taken next time if it stays.
        kept.item = item;
        kept.toDevice = toDevice;
        kept.taken = false;
        ui::Paint(painter, item);
        return;
    }
    if (device.image == nullptr) {
        ui::Paint(painter, item);
        return;
    }
    if (!kept.taken) {
        const QRect deviceBounds = DeviceBounds(toDevice, bounds);
        if (deviceBounds.isEmpty()) {
            ui::Paint(painter, item);
            return;
        }
        kept.spans.Take(toDevice, deviceBounds,
                        [&item](QPainter& alone) { ui::Paint(alone, item); });
        kept.taken = true;
    }
    kept.spans.Fill(*device.image, device.clip);
}

}  // namespace ui
