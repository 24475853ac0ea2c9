/*
 * Collects changed boxes and strokes as column spans in horizontal bands, then turns them into a
 * region of few rectangles. AddBox and AddSegment cut their shape at the band edges and clip it to
 * the surface; AddSpan files each piece in its band. Take joins near spans, merges bands that look
 * alike and leaves every band empty for the next round.
 */
#include "changed_area.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Spans in one band closer than this are painted as one: the pixels between
// cost less than another rectangle.
constexpr int kJoinedGap = 24;

constexpr QRect kSurface(0, 0, canvas::kRasterWidth, canvas::kRasterHeight);

bool Finite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// Rounds down below zero too, where a plain cast would turn -0.5 into 0.
int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

int Ceil(double value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

// An empty band has its top past the last row and its bottom at 0, so the first span's rows win
// both the min and the max in AddSpan.
ChangedArea::ChangedArea() {
    for (int k = 0; k < kBandCount; ++k)
        bands_[k] = {.top = kSurface.bottom() + 1, .bottom = 0, .spans = {}};
}

void ChangedArea::AddSpan(int band, int left, int right, int top, int bottom) {
    if (left >= right || top >= bottom) return;
    Band& shown = bands_[band];
    shown.top = std::min(shown.top, top);
    shown.bottom = std::max(shown.bottom, bottom);
    shown.spans.emplace_back(left, right);
}

void ChangedArea::AddBox(const QRect& box) {
    const QRect onSurface = box.intersected(kSurface);
    if (onSurface.isEmpty()) return;
    const int top = onSurface.top();
    const int bottom = onSurface.bottom() + 1;
    // Rows 20 to 69 give bottom 70 and touch three bands: 20 to 32, 32 to 64 and 64 to 70, each
    // end excluded.
    for (int band = top / kBandHeight; band * kBandHeight < bottom; ++band) {
        AddSpan(band, onSurface.left(), onSurface.right() + 1, std::max(top, band * kBandHeight),
                std::min(bottom, (band + 1) * kBandHeight));
    }
}

void ChangedArea::AddSegment(QPointF from, QPointF to, double reach) {
    // NaN or infinity has no defined conversion to int, so the whole surface counts as changed.
    if (!Finite(from) || !Finite(to)) {
        AddBox(kSurface);
        return;
    }
    // With the upper end first, rise is never negative, and a level segment, where rise is 0,
    // keeps its full width and avoids the division.
    if (from.y() > to.y()) std::swap(from, to);
    const int top = std::max(Floor(from.y() - reach), 0);
    const int bottom = std::min(Ceil(to.y() + reach), kSurface.bottom() + 1);
    const double rise = to.y() - from.y();
    for (int band = top / kBandHeight; band * kBandHeight < bottom; ++band) {
        const int bandTop = std::max(top, band * kBandHeight);
        const int bandBottom = std::min(bottom, (band + 1) * kBandHeight);
        // The part of the segment within reach of the band's rows.
        double left = std::min(from.x(), to.x());
        double right = std::max(from.x(), to.x());
        if (rise > 0) {
            // For a segment from (0, 0) to (320, 320) with reach 2, the band of rows 32 to 64 gets
            // x from 30 to 66, and so the span [28, 68).
            const double first = std::clamp((bandTop - reach - from.y()) / rise, 0.0, 1.0);
            const double last = std::clamp((bandBottom + reach - from.y()) / rise, 0.0, 1.0);
            const double x1 = from.x() + (to.x() - from.x()) * first;
            const double x2 = from.x() + (to.x() - from.x()) * last;
            left = std::min(x1, x2);
            right = std::max(x1, x2);
        }
        AddSpan(band, std::max(Floor(left - reach), 0),
                std::min(Ceil(right + reach), kSurface.right() + 1), bandTop, bandBottom);
    }
}

QRegion ChangedArea::Take() {
    rects_.clear();
    // Where the last band's rectangles begin in rects_, to grow them down
    // when the next band has the same spans.
    std::size_t lastBand = 0;
    for (Band& band : bands_) {
        if (band.spans.empty()) continue;
        std::sort(band.spans.begin(), band.spans.end());
        const std::size_t first = rects_.size();
        int left = band.spans.front().first;
        int right = band.spans.front().second;
        auto addRect = [&] {
            rects_.emplace_back(left, band.top, right - left, band.bottom - band.top);
        };
        for (const auto& [spanLeft, spanRight] : band.spans) {
            // After [10, 20), a span starting at 40 is joined, since 40 is not above 44; one
            // starting at 45 begins a new rectangle.
            if (spanLeft > right + kJoinedGap) {
                addRect();
                left = spanLeft;
            }
            // A span may lie wholly inside an earlier, longer one, which must not be cut short.
            right = std::max(right, spanRight);
        }
        addRect();
        // The bands merge only if their rows touch and their rectangles agree in number and in
        // columns. After a merge lastBand stays put, so a third band can extend the same
        // rectangles.
        const bool sameSpans =
            first > 0 && rects_[lastBand].bottom() + 1 == band.top &&
            first - lastBand == rects_.size() - first &&
            std::equal(rects_.begin() + static_cast<std::ptrdiff_t>(lastBand),
                       rects_.begin() + static_cast<std::ptrdiff_t>(first),
                       rects_.begin() + static_cast<std::ptrdiff_t>(first),
                       [](const QRect& above, const QRect& below) {
                           return above.left() == below.left() && above.right() == below.right();
                       });
        if (sameSpans) {
            for (std::size_t i = lastBand; i < first; ++i)
                rects_[i].setBottom(band.bottom - 1);
            rects_.resize(first);
        } else {
            lastBand = first;
        }
        band.top = kSurface.bottom() + 1;
        band.bottom = 0;
        band.spans.clear();
    }
    QRegion area;
    // setRects relies on rectangles sorted by top, then left, without overlap, and of equal height
    // where tops are equal. The sorting and the single row range per band provide this.
    area.setRects(rects_.data(), static_cast<int>(rects_.size()));
    return area;
}

}  // namespace ui
