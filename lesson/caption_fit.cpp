/*
 * Makes the captions of a panel fit the space around their controls. FitCaptions visits the
 * controls and hands each caption to Fit, which asks CaptionRoom how far the text may spread
 * before it meets a neighbour, then tries sizes downwards, unbroken before broken at each size.
 * Text extents come from the caller's measure function, so the result depends on the front end's
 * fonts. The chosen text and size are written back into the control.
 */
#include "caption_fit.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "canvas/overlay_items.h"
#include "canvas/overloaded.h"

namespace lesson {

namespace {

// Tested both ways because the heights may differ: a low box beside the upper part of a tall one
// has its middle within the tall box, while the tall box's middle misses it.
bool SameRow(const Box& a, const Box& b) {
    const auto middleWithin = [](const Box& one, const Box& other) {
        const double middle = one.top + one.height / 2.0;
        return middle >= other.top && middle < other.top + other.height;
    };
    return middleWithin(a, b) || middleWithin(b, a);
}

// The drawing area counts as a neighbour whatever the row; the other controls count only when they
// share the entry's row.
std::vector<Box> OtherBoxes(const Panel& panel, const ControlEntry& entry) {
    std::vector<Box> boxes{kDrawingAreaBox};
    ForEachControl(panel, [&](const ControlEntry& other, auto&&...) {
        if (other.id != entry.id && SameRow(entry.box, other.box)) boxes.push_back(other.box);
    });
    return boxes;
}

// The caption broken into two lines at each of its spaces.
std::vector<std::string> TwoLineBreaks(const std::string& caption) {
    std::vector<std::string> breaks;
    // A caption that already has a line break keeps it and can only shrink.
    if (caption.find('\n') != std::string::npos) return breaks;
    // "Show the angle" gives "Show / the angle" and "Show the / angle", the space itself giving
    // way to the break.
    for (std::size_t at = caption.find(' '); at != std::string::npos;
         at = caption.find(' ', at + 1)) {
        breaks.push_back(caption.substr(0, at) + "\n" + caption.substr(at + 1));
    }
    return breaks;
}

bool Fits(const CaptionExtent& extent, const CaptionExtent& room, const std::string& caption) {
    const bool oneLine = caption.find('\n') == std::string::npos;
    // A single line is judged by its width alone, even where it is taller than the control.
    return extent.width <= room.width && (oneLine || extent.height <= room.height);
}

// The caption as it shows in its room, and the size it is set at where that
// is not its font's.
struct Fitted {
    std::string caption;
    std::optional<int> pixelSize;
};

Fitted Fit(const Panel& panel, const ControlEntry& entry, const std::string& caption, bool button,
           const MeasureCaption& measure) {
    const CaptionExtent room = CaptionRoom(panel, entry, button);
    const bool bold = entry.font.bold || button;
    const int size = canvas::PixelSize(entry.font.points);
    // Two lines only where the control holds them at its font's size, so
    // that every front end, whose lines are of slightly different heights,
    // breaks the same captions.
    const std::vector<std::string> breaks = TwoLineBreaks(caption);
    const bool twoLines =
        !breaks.empty() && measure(entry, breaks.front(), size, bold).height <= room.height;
    // Breaking comes before shrinking: two lines at one size win over a single line at the next
    // smaller size.
    for (int pixels = size; pixels >= kSmallestCaptionPixels; --pixels) {
        const std::optional<int> shrunk = pixels == size ? std::nullopt : std::optional(pixels);
        if (Fits(measure(entry, caption, pixels, bold), room, caption)) return {caption, shrunk};
        if (!twoLines) continue;
        // Of the breaks that fit, the one with the narrower lines.
        std::optional<std::string> best;
        // One more than the room, so that a break exactly as wide as the room still counts.
        // Between equal widths the earlier space wins.
        int bestWidth = room.width + 1;
        for (const std::string& broken : breaks) {
            const CaptionExtent extent = measure(entry, broken, pixels, bold);
            if (Fits(extent, room, broken) && extent.width < bestWidth) {
                bestWidth = extent.width;
                best = broken;
            }
        }
        if (best) return {*best, shrunk};
    }
    // Nothing fitted, so the caption stays unbroken at the smallest size, even if it is still too
    // wide.
    return {caption, kSmallestCaptionPixels};
}

}  // namespace

CaptionExtent CaptionRoom(const Panel& panel, const ControlEntry& entry, bool button) {
    const Box& box = entry.box;
    // A button's caption must stay inside its own box; other captions may run on over free space
    // beside theirs.
    if (button) return {box.width, box.height};
    const std::vector<Box> others = OtherBoxes(panel, entry);
    const auto nearestOnTheRight = [&](double from) {
        int right = kClientWidth;
        for (const Box& other : others) {
            if (other.left > from) right = std::min(right, other.left);
        }
        return right;
    };
    const auto nearestOnTheLeft = [&](double from) {
        int left = 0;
        for (const Box& other : others) {
            if (other.right() < from) left = std::max(left, other.right());
        }
        return left;
    };
    switch (entry.alignment) {
        case Alignment::kLeft:
            // A box at 100 whose nearest neighbour starts at 180 has room for 80, however narrow
            // the box itself is.
            return {nearestOnTheRight(box.left) - box.left, box.height};
        case Alignment::kRight:
            return {box.right() - nearestOnTheLeft(box.right()), box.height};
        case Alignment::kCentre: {
            const double middle = box.left + box.width / 2.0;
            // The text grows equally both ways, so the nearer side decides: with the middle at 200
            // and neighbours at 150 and 270, half is 50 and the room 100.
            const double half =
                std::min(middle - nearestOnTheLeft(middle), nearestOnTheRight(middle) - middle);
            return {static_cast<int>(2 * half), box.height};
        }
    }
    return {box.width, box.height};
}

// Reads and overwrites the same captions, so a second run starts from the broken text and does not
// join its lines again.
void FitCaptions(Panel& panel, const MeasureCaption& measure) {
    const Panel& table = panel;
    const auto fit = [&](const ControlEntry& entry, Control& control, bool button) {
        Fitted fitted = Fit(table, entry, control.caption, button, measure);
        control.caption = std::move(fitted.caption);
        control.fittedPixelSize = fitted.pixelSize;
    };
    // Readouts are left as they are. Buttons are measured in bold whatever their font says.
    ForEachControl(panel, canvas::Overloaded{[](const ControlEntry&, Readout&) {},
                                             [&](const ControlEntry& entry, Button& button) {
                                                 fit(entry, button, true);
                                             },
                                             [&](const ControlEntry& entry, Control& control,
                                                 auto&&...) { fit(entry, control, false); }});
}

}  // namespace lesson
