#include "overlay_view.h"

#include <QFontMetricsF>
#include <algorithm>

#include "fonts.h"

namespace ui {

namespace {

QColor Colour(canvas::Rgb rgb) {
    return QColor::fromRgb(rgb);
}

void PaintLine(QPainter& painter, const canvas::LineItem& line) {
    if (!line.Visible) return;
    // Wide lines end round, as a geometric pen's default end caps do.
    painter.setPen(QPen(Colour(line.BorderColor), line.BorderWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
}

void PaintLines(QPainter& painter, const std::vector<canvas::LineItem>& group) {
    for (const canvas::LineItem& line : group)
        PaintLine(painter, line);
}

void PaintShape(QPainter& painter, const canvas::ShapeItem& shape) {
    if (!shape.Visible) return;
    const QRectF box(shape.Left, shape.Top, shape.Width, shape.Height);
    const QColor border = Colour(shape.BorderColor);
    if (shape.Shape == canvas::kCircleShape) {
        // The largest circle that fits the box, centred in it.
        const double diameter = std::min(shape.Width, shape.Height);
        const QRectF circle(box.center().x() - diameter / 2, box.center().y() - diameter / 2,
                            diameter, diameter);
        painter.setBrush(shape.FillStyle == canvas::kSolidFill ? QBrush(Colour(shape.FillColor))
                                                               : QBrush(Qt::NoBrush));
        painter.setPen(QPen(border, shape.BorderWidth));
        painter.drawEllipse(circle);
        painter.setBrush(Qt::NoBrush);
        return;
    }
    // A rectangle covers exactly its box, with its outline inside it.
    if (shape.FillStyle == canvas::kSolidFill) painter.fillRect(box, Colour(shape.FillColor));
    const double w = shape.BorderWidth;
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
    QString caption = QString::fromStdString(label.Caption);
    if (caption.size() <= kLongestShownCaption) return caption;
    qsizetype end = kLongestShownCaption;
    if (caption.at(end - 1).isHighSurrogate()) --end;
    caption.truncate(end);
    return caption;
}

QFont LabelFont(const canvas::LabelItem& label) {
    return DesignFont(label.font.face, label.font.points, label.font.bold);
}

void PaintLabel(QPainter& painter, const canvas::LabelItem& label) {
    if (!label.Visible || label.Caption.empty()) return;
    const QFont font = LabelFont(label);
    const QRectF box = LabelBox(label);
    if (label.BackOpaque) painter.fillRect(box, Colour(label.BackColor));
    painter.setFont(font);
    painter.setPen(Colour(label.ForeColor));
    painter.drawText(QPointF(box.left(), box.top() + QFontMetricsF(font).ascent()),
                     ShownCaption(label));
}

}  // namespace

QRectF LabelBox(const canvas::LabelItem& label) {
    const QFontMetricsF metrics(LabelFont(label));
    return QRectF(label.Left, label.Top, metrics.horizontalAdvance(ShownCaption(label)),
                  metrics.height());
}

void PaintOverlayItems(QPainter& painter, const canvas::OverlayItems& items) {
    // Exact design colours only: no smoothing of lines, shapes or letters.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    PaintLines(painter, items.Line2);
    PaintLines(painter, items.Line3);
    // Traces lie under the live figure, so a trace left at P's present place
    // does not hide the chords; the user's own lines lie above it.
    PaintLines(painter, items.Line5);
    PaintShape(painter, items.Shape2);
    PaintLines(painter, items.Line1);
    PaintLines(painter, items.Line4);
    PaintShape(painter, items.Shape3);
    for (const canvas::LabelItem& label : items.Label2)
        PaintLabel(painter, label);
    for (const canvas::LabelItem& label : items.Label3)
        PaintLabel(painter, label);
    PaintLabel(painter, items.Label7);
    PaintShape(painter, items.Shape1);
}

}  // namespace ui
