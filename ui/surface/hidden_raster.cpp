/*
 * Keeps, for the lines among the overlay items, a cached list of raster pixels to show in the
 * line's colour. Find gives lines slots by their order; a line that differs from its slot goes
 * through Take, which paints it alone to record its edge, then through FindHidden, which tests
 * that edge against the raster. RasterChanged marks slots stale and recomputes nothing, so raster
 * changes have to be reported before the next Find, or it returns pixels from the old picture.
 */
#include "hidden_raster.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "overlay_view.h"

namespace ui {

namespace {

// The position here is the bit number in Edge::uncovered, which Take sets and FindHidden reads;
// eight entries just fill its eight bits.
constexpr QPoint kNeighbours[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

constexpr QRect kRaster(0, 0, canvas::kRasterWidth, canvas::kRasterHeight);

QRgb Opaque(canvas::Rgb colour) {
    return colour | 0xFF000000U;
}

bool RasterColour(canvas::Rgb colour) {
    for (const model::PaletteIndex index :
         {model::kBlue, model::kGreen, model::kRed, model::kWhite})
        if (Opaque(canvas::PaletteRgb(index)) == Opaque(colour)) return true;
    return false;
}

QRgb RasterPixel(const QImage& raster, int x, int y) {
    return Opaque(reinterpret_cast<const QRgb*>(raster.constScanLine(y))[x]);
}

}  // namespace

const std::vector<ShownPixel>& HiddenRaster::Find(const canvas::OverlayItems& items,
                                                  const QImage& raster) {
    std::size_t slot = 0;
    canvas::ForEachItem(items, [&](const auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, canvas::LineItem>) {
            if (slot >= lines_.size()) lines_.resize(slot + 1);
            Line& line = lines_[slot++];
            // A changed line needs a new edge and a new test; where just the raster changed, the
            // edge stays good and the painting in Take is spared.
            if (line.item == item && line.current) return;
            if (!(line.item == item)) Take(line, item);
            FindHidden(line, raster);
            changed_ = true;
        }
    });
    if (changed_) {
        found_.clear();
        for (const Line& line : lines_)
            found_.insert(found_.end(), line.hidden.begin(), line.hidden.end());
        changed_ = false;
    }
    return found_;
}

void HiddenRaster::RasterChanged(const QRect& box) {
    // What an edge pixel hides depends on it and its neighbours.
    const QRect near = box.adjusted(-1, -1, 1, 1);
    for (Line& line : lines_) {
        if (!line.current || !line.bounds.intersects(near)) continue;
        // The edges go row by row, left to right.
        auto edge = std::lower_bound(line.edges.begin(), line.edges.end(), near.top(),
                                     [](const Edge& e, int y) { return e.y < y; });
        for (; edge != line.edges.end() && edge->y <= near.bottom(); ++edge) {
            if (edge->x >= near.left() && edge->x <= near.right()) {
                line.current = false;
                break;
            }
        }
    }
}

void HiddenRaster::Take(Line& line, const canvas::LineItem& item) {
    line.item = item;
    line.edges.clear();
    line.bounds = {};
    if (!item.visible || !RasterColour(item.borderColour)) return;
    const double reach = item.borderWidth / 2.0 + 2;
    const QRectF around = QRectF(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2))
                              .normalized()
                              .adjusted(-reach, -reach, reach, reach);
    // Infinite or NaN coordinates have no whole-pixel box, so such a line gets an empty one and
    // hides nothing.
    const bool finite = std::isfinite(around.left()) && std::isfinite(around.right()) &&
                        std::isfinite(around.top()) && std::isfinite(around.bottom());
    const QRect pixels = finite ? around.toAlignedRect().intersected(kRaster) : QRect();
    if (pixels.isEmpty()) return;
    // One pixel more all round holds the neighbours of every pixel painted.
    const QRect grown = pixels.adjusted(-1, -1, 1, 1);
    QImage alone(grown.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    {
        QPainter painter(&alone);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Set before the translation, so in the image's own coordinates: with pixels starting at
        // (10, 20), grown starts at (9, 19) and that raster pixel lands on (1, 1). The rim outside
        // the clip stays transparent, so a line cut off at the raster's border has edge pixels
        // there.
        painter.setClipRect(QRect(QPoint(1, 1), pixels.size()));
        painter.translate(-grown.left(), -grown.top());
        PaintLine(painter, item);
    }
    const auto covered = [&alone, &grown](int x, int y) {
        return reinterpret_cast<const QRgb*>(
                   alone.constScanLine(y - grown.top()))[x - grown.left()] != 0;
    };
    // The binary search by row in RasterChanged relies on this order.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!covered(x, y)) continue;
            std::uint8_t uncovered = 0;
            for (int k = 0; k < 8; ++k) {
                // For a pixel on the top side of a wide level line, the three neighbours above are
                // bare: bits 0, 1 and 2, so 7.
                if (!covered(x + kNeighbours[k].x(), y + kNeighbours[k].y()))
                    uncovered |= static_cast<std::uint8_t>(1U << k);
            }
            if (uncovered != 0) line.edges.push_back({x, y, uncovered});
        }
    }
    line.bounds = pixels;
}

void HiddenRaster::FindHidden(Line& line, const QImage& raster) {
    line.hidden.clear();
    line.current = true;
    const QRgb colour = Opaque(line.item.borderColour);
    for (const Edge& edge : line.edges) {
        if (RasterPixel(raster, edge.x, edge.y) == colour) continue;
        bool allRound = true;
        for (int k = 0; k < 8 && allRound; ++k) {
            if ((edge.uncovered & (1U << k)) == 0) continue;
            const QPoint next = QPoint(edge.x, edge.y) + kNeighbours[k];
            // The bounds test comes first, as it keeps RasterPixel from reading outside the image;
            // a bare neighbour off the raster means the pixel does not count as hidden.
            allRound = kRaster.contains(next) && RasterPixel(raster, next.x(), next.y()) == colour;
        }
        if (allRound) line.hidden.push_back({edge.x, edge.y, colour});
    }
}

}  // namespace ui
