#pragma once

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "raster_layer.h"

namespace canvas {

// Retained items above the raster. Clearing or painting the raster never
// touches them; the window draws them at every repaint, clipped to the surface.

struct LineItem {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    Rgb borderColour = 0xFF000000;
    int borderWidth = 1;
    bool visible = true;

    bool operator==(const LineItem&) const = default;
};

// A shape item's outline: the box itself, or the largest circle that fits
// the box, centred in it. The values are the codes by which the web page
// reads and sets a shape's outline and fill.
enum class ShapeKind : int { kRectangle = 0, kCircle = 3 };
enum class FillStyleKind : int { kSolid = 0, kNone = 1 };

struct ShapeItem {
    ShapeKind shape = ShapeKind::kRectangle;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    Rgb borderColour = 0xFF000000;
    int borderWidth = 1;
    Rgb fillColour = 0xFFFFFFFF;
    FillStyleKind fillStyle = FillStyleKind::kNone;
    bool visible = true;

    bool operator==(const ShapeItem&) const = default;
};

// The two Japanese faces the letters and the panel are drawn in; the window
// maps them to installed fonts.
inline constexpr char kMinchoFace[] = "ＭＳ Ｐ明朝";
inline constexpr char kGothicFace[] = "ＭＳ Ｐゴシック";

// A font's size in pixels: its points as at 96 dpi, so that the letters and
// the panel are laid out alike on every screen.
inline int PixelSize(double points) {
    return static_cast<int>(std::lround(points * 96 / 72));
}

struct LabelFont {
    std::string face;
    double points = 9;
    bool bold = false;

    bool operator==(const LabelFont&) const = default;
};

struct LabelItem {
    std::string caption;  // UTF-8
    LabelFont font;
    Rgb foreColour = 0xFF000000;
    Rgb backColour = 0xFFFFFFFF;
    // Whether the label paints its box in backColour, or only its letters.
    bool backOpaque = true;
    float left = 0;
    float top = 0;
    bool autoSize = true;
    bool visible = true;

    bool operator==(const LabelItem&) const = default;
};

// The user's straight lines and the traces of P come in five slots each.
inline constexpr int kLineSlots = 5;
inline constexpr int kTraceSlots = 5;

// A trace keeps the sides of the inscribed angle where P once stood, with
// the letter P and, beside it, the trace's number.
struct TraceItems {
    LineItem chordPA;
    LineItem chordPB;
    LabelItem letter;
    LabelItem digit;

    bool operator==(const TraceItems&) const = default;
};

// Every item of the drawing area.
struct OverlayItems {
    LineItem radiusOA;
    LineItem radiusOB;
    // The auxiliary line: the diameter through P, to its far end C.
    LineItem diameterPC;
    LineItem chordPA;
    LineItem chordPB;
    // Grid lines every 25 pixels, top to bottom and left to right.
    std::vector<LineItem> gridRows;
    std::vector<LineItem> gridColumns;
    // Straight-line slot k + 1 draws with straightLines[k].
    std::array<LineItem, kLineSlots> straightLines;
    std::array<TraceItems, kTraceSlots> traces;
    ShapeItem eraserCursor;
    ShapeItem circle;
    ShapeItem radiusHandle;
    LabelItem letterP;
    LabelItem letterA;
    LabelItem letterB;
    LabelItem letterO;
    LabelItem letterC;
    // The student's name, for printing.
    LabelItem nameLabel;
};

// An item's name: its field of OverlayItems, with its index where the field
// is a group and its part where the group's items are traces, as
// "chordPA", "gridRows[3]" or "traces[1].letter".
struct ItemName {
    std::string_view field;
    int index = -1;
    std::string_view part = {};

    std::string text() const;
};

// Calls visit(name, item, more...) for every item of the first items and
// the same items of the others, in the order the window paints them, bottom
// first: the grid, the traces' chords (under the live figure, so a trace
// left at P's present place does not hide its chords), the circle, the
// figure's lines, the user's straight lines above them, the handle, the
// letters, the traces' letters and then their digits, the name and, on top,
// the eraser cursor. Each of Items is OverlayItems or const OverlayItems;
// all hold groups of the same sizes.
template <class Visit, class Items, class... More>
void ForEachNamedItem(Visit&& visit, Items& items, More&... more) {
    const auto group = [&](std::string_view field, auto member) {
        assert((((more.*member).size() == (items.*member).size()) && ...));
        for (std::size_t i = 0; i < (items.*member).size(); ++i)
            visit(ItemName{field, static_cast<int>(i)}, (items.*member)[i], (more.*member)[i]...);
    };
    const auto traceParts = [&](auto part, std::string_view name) {
        for (std::size_t k = 0; k < items.traces.size(); ++k)
            visit(ItemName{"traces", static_cast<int>(k), name}, items.traces[k].*part,
                  more.traces[k].*part...);
    };
    const auto one = [&](std::string_view field, auto member) {
        visit(ItemName{field}, items.*member, more.*member...);
    };
    group("gridRows", &OverlayItems::gridRows);
    group("gridColumns", &OverlayItems::gridColumns);
    for (std::size_t k = 0; k < items.traces.size(); ++k) {
        visit(ItemName{"traces", static_cast<int>(k), "chordPA"}, items.traces[k].chordPA,
              more.traces[k].chordPA...);
        visit(ItemName{"traces", static_cast<int>(k), "chordPB"}, items.traces[k].chordPB,
              more.traces[k].chordPB...);
    }
    one("circle", &OverlayItems::circle);
    one("radiusOA", &OverlayItems::radiusOA);
    one("radiusOB", &OverlayItems::radiusOB);
    one("diameterPC", &OverlayItems::diameterPC);
    one("chordPA", &OverlayItems::chordPA);
    one("chordPB", &OverlayItems::chordPB);
    group("straightLines", &OverlayItems::straightLines);
    one("radiusHandle", &OverlayItems::radiusHandle);
    one("letterP", &OverlayItems::letterP);
    one("letterA", &OverlayItems::letterA);
    one("letterB", &OverlayItems::letterB);
    one("letterO", &OverlayItems::letterO);
    one("letterC", &OverlayItems::letterC);
    traceParts(&TraceItems::letter, "letter");
    traceParts(&TraceItems::digit, "digit");
    one("nameLabel", &OverlayItems::nameLabel);
    one("eraserCursor", &OverlayItems::eraserCursor);
}

// Calls visit(item) for every item, in the order the window paints them.
template <class Items, class Visit>
void ForEachItem(Items& items, Visit&& visit) {
    ForEachNamedItem([&visit](const ItemName&, auto& item) { visit(item); }, items);
}

// The items as the drawing area is built, before start-up places them. The
// grid holds only its first row and column; start-up adds the rest.
OverlayItems BuildOverlayItems();

// Appends a hidden copy of the group's first line.
void AddLineCopy(std::vector<LineItem>& group);

}  // namespace canvas
