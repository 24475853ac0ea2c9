/*
 * Turns the figure's points into angles as QPainter counts them, then paints in layers. The angle
 * helpers feed SectorThrough, whose start and signed span shape the band and both pies. Fills come
 * first and white strokes last, so that no fill covers a stroke.
 */
#include "qpainter_marks.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "model/angle_readouts.h"

namespace bench {

namespace {

constexpr double kDegreesPerRadian = 180 / 3.14159265358979;

// Image y grows downwards, so the y difference is reversed: a point straight above gives 90, not
// -90.
double Direction(double fromX, double fromY, double x, double y) {
    return std::atan2(fromY - y, x - fromX) * kDegreesPerRadian;
}

// The result lies from 0 up to 360. fmod keeps the sign of its dividend, hence the correction:
// from 350 to 10 gives -340, then 20.
double CounterClockwise(double from, double to) {
    const double turn = std::fmod(to - from, 360.0);
    return turn < 0 ? turn + 360 : turn;
}

QRectF Square(QPointF centre, double radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// The sector from the ray towards `first` to the ray towards `second` that
// holds the direction `through`, as QPainter's start and span in degrees.
struct Sector {
    double start;
    double span;
};

Sector SectorThrough(QPointF apex, QPointF first, QPointF second, double through) {
    const double start = Direction(apex.x(), apex.y(), first.x(), first.y());
    const double span =
        CounterClockwise(start, Direction(apex.x(), apex.y(), second.x(), second.y()));
    // With rays at 350 and 10 the span is 20. A direction of 0 lies 10 past the start and keeps
    // it; 180 lies 190 past, so the span becomes -340, clockwise round the other side.
    if (CounterClockwise(start, through) <= span) return {start, span};
    return {start, span - 360};
}

}  // namespace

void PaintMarksWithQPainter(const model::FigureState& state, QImage& image) {
    const QPointF o(state.centerX, state.centerY);
    const QPointF a(state.aX, state.aY);
    const QPointF b(state.bX, state.bY);
    const QPointF p(state.pX, state.pY);
    const double outer = state.radius - 1.0;
    const double inner = state.radius - 8.0;
    const Sector central = SectorThrough(o, a, b, model::ArcMidAngle(state));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);

    QPainterPath band;
    band.arcMoveTo(Square(o, outer), central.start);
    band.arcTo(Square(o, outer), central.start, central.span);
    // Runs backwards, so arcTo's joining line and closeSubpath form the band's two short ends.
    band.arcTo(Square(o, inner), central.start + central.span, -central.span);
    band.closeSubpath();
    painter.fillPath(band, QColor(0xFF, 0, 0));

    painter.setBrush(QColor(0, 0, 0xFF));
    // drawPie takes whole sixteenths of a degree.
    painter.drawPie(Square(o, 30), qRound(central.start * 16), qRound(central.span * 16));

    const bool inscribed = model::PLiesOnFarArc(state);
    if (inscribed) {
        const Sector atP = SectorThrough(p, a, b, model::InscribedMarkAngle(state));
        painter.setBrush(QColor(0xFF, 0, 0));
        painter.drawPie(Square(p, 30), qRound(atP.start * 16), qRound(atP.span * 16));
    }

    painter.setBrush(Qt::NoBrush);
    // Width 0 is a cosmetic pen, one pixel wide under any transform.
    painter.setPen(QPen(Qt::white, 0));
    for (const double radius : {outer, inner, 30.0})
        painter.drawEllipse(o, radius, radius);
    painter.drawLine(o, a);
    painter.drawLine(o, b);
    if (inscribed) {
        painter.drawEllipse(p, 30, 30);
        // Sideways shift over 100 rows: A 50 right of and 200 below P gives 25.
        const double qA = (state.aX - state.pX) * 100 / (state.aY - state.pY);
        const double qB = (state.bX - state.pX) * 100 / (state.bY - state.pY);
        painter.drawLine(QPointF(p.x() - qA, p.y() - 100), QPointF(p.x() + qA, p.y() + 100));
        painter.drawLine(QPointF(p.x() - qB, p.y() - 100), QPointF(p.x() + qB, p.y() + 100));
    }
}

}  // namespace bench
