#include "overlay_view.h"

#include <QFontMetricsF>
#include <QRegion>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "fonts.h"

namespace ui {

namespace {

using canvas::OverlayItems;

constexpr canvas::LineItem OverlayItems::*kFigureLines[] = {
    &OverlayItems::radiusOA, &OverlayItems::radiusOB, &OverlayItems::diameterPC,
    &OverlayItems::chordPA, &OverlayItems::chordPB};
constexpr canvas::ShapeItem OverlayItems::*kShapes[] = {
    &OverlayItems::eraserCursor, &OverlayItems::circle, &OverlayItems::radiusHandle};
constexpr canvas::LabelItem OverlayItems::*kLabels[] = {
    &OverlayItems::letterP, &OverlayItems::letterA, &OverlayItems::letterB,
    &OverlayItems::letterO, &OverlayItems::letterC, &OverlayItems::nameLabel};

QColor Colour(canvas::Rgb rgb) {
    return QColor::fromRgb(rgb);
}

void Paint(QPainter& painter, const canvas::LineItem& line) {
    if (!line.visible) return;
    // Wide lines end round, as a geometric pen's default end caps do.
    painter.setPen(QPen(Colour(line.borderColor), line.borderWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void Paint(QPainter& painter, const canvas::ShapeItem& shape) {
    if (!shape.visible) return;
    const QRectF box(shape.left, shape.top, shape.width, shape.height);
    const QColor border = Colour(shape.borderColor);
    if (shape.shape == canvas::ShapeKind::kCircle) {
        // The largest circle that fits the box, centred in it.
        const double diameter = std::min(shape.width, shape.height);
        const QRectF circle(box.center().x() - diameter / 2, box.center().y() - diameter / 2,
                            diameter, diameter);
        painter.setBrush(shape.fillStyle == canvas::FillStyleKind::kSolid
                             ? QBrush(Colour(shape.fillColor))
                             : QBrush(Qt::NoBrush));
        painter.setPen(QPen(border, shape.borderWidth));
        painter.drawEllipse(circle);
        painter.setBrush(Qt::NoBrush);
        return;
    }
    // A rectangle covers exactly its box, with its outline inside it.
    if (shape.fillStyle == canvas::FillStyleKind::kSolid)
        painter.fillRect(box, Colour(shape.fillColor));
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
    if (label.backOpaque) painter.fillRect(box, Colour(label.backColor));
    painter.setFont(layout.font);
    painter.setPen(Colour(label.foreColor));
    painter.drawStaticText(box.topLeft(), layout.text);
}

// Room for the pen beyond an item's geometry, and for rounding to device
// pixels at a fractional scale.
constexpr double kPaintSlack = 2;

QRectF ShapeBounds(const canvas::ShapeItem& shape) {
    if (!shape.visible) return {};
    const double reach = shape.borderWidth / 2.0 + kPaintSlack;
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

// A long slanted chord's bounding box is most of the surface; boxes along
// it, each a short piece of the line, cover only what it paints.
constexpr double kLinePiece = 48;
constexpr int kMostLinePieces = 32;

QRegion Area(const canvas::LineItem& line) {
    if (!line.visible) return {};
    const QPointF from(line.x1, line.y1);
    const QPointF to(line.x2, line.y2);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int pieces =
        std::isfinite(length)
            ? std::clamp(static_cast<int>(std::ceil(length / kLinePiece)), 1, kMostLinePieces)
            : 1;
    const double reach = line.borderWidth / 2.0 + kPaintSlack;
    QRegion area;
    for (int i = 0; i < pieces; ++i) {
        const QPointF start = from + (to - from) * (static_cast<double>(i) / pieces);
        const QPointF end = from + (to - from) * (static_cast<double>(i + 1) / pieces);
        area += OnSurface(QRectF(start, end).normalized().adjusted(-reach, -reach, reach, reach));
    }
    return area;
}

// Where an item may paint, in one box, to skip items far from what is
// being painted.
QRect Reach(const canvas::LineItem& line) {
    if (!line.visible) return {};
    const double reach = line.borderWidth / 2.0 + kPaintSlack;
    return OnSurface(QRectF(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2))
                         .normalized()
                         .adjusted(-reach, -reach, reach, reach));
}
QRect Reach(const canvas::ShapeItem& shape) {
    return OnSurface(ShapeBounds(shape));
}
QRect Reach(const canvas::LabelItem& label) {
    return OnSurface(LabelBounds(label));
}

QRegion Area(const canvas::ShapeItem& shape) {
    return OnSurface(ShapeBounds(shape));
}

QRegion Area(const canvas::LabelItem& label) {
    return OnSurface(LabelBounds(label));
}

QRegion Area(const canvas::TraceItems& trace) {
    return Area(trace.chordPA) + Area(trace.chordPB) + Area(trace.letter) + Area(trace.digit);
}

template <typename Item>
void AddChange(QRegion& area, const Item& before, const Item& after) {
    if (before == after) return;
    area += Area(before);
    area += Area(after);
}

template <typename Group>
void AddChanges(QRegion& area, const Group& before, const Group& after) {
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common; ++i)
        AddChange(area, before[i], after[i]);
    for (std::size_t i = common; i < before.size(); ++i)
        area += Area(before[i]);
    for (std::size_t i = common; i < after.size(); ++i)
        area += Area(after[i]);
}

}  // namespace

QRectF LabelBox(const canvas::LabelItem& label) {
    return QRectF(QPointF(label.left, label.top), Layout(label).size);
}

QRegion ChangedOverlayArea(const canvas::OverlayItems& before, const canvas::OverlayItems& after) {
    QRegion area;
    for (const auto line : kFigureLines)
        AddChange(area, before.*line, after.*line);
    AddChanges(area, before.gridRows, after.gridRows);
    AddChanges(area, before.gridColumns, after.gridColumns);
    AddChanges(area, before.straightLines, after.straightLines);
    AddChanges(area, before.traces, after.traces);
    for (const auto shape : kShapes)
        AddChange(area, before.*shape, after.*shape);
    for (const auto label : kLabels)
        AddChange(area, before.*label, after.*label);
    return area;
}

void PaintOverlayItems(QPainter& painter, const canvas::OverlayItems& items, const QRegion& area) {
    // Exact colours only: no smoothing of lines, shapes or letters.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Qt clips every item to the area anyway; an item that lies wholly
    // outside it is not even stroked.
    canvas::ForEachItem(items, [&painter, &area](const auto& item) {
        if (area.intersects(Reach(item))) Paint(painter, item);
    });
}

}  // namespace ui
