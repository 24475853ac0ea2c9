#pragma once

#include <array>
#include <cstddef>
#include <string>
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

// Calls visit(item) for every item, in the order the window paints them,
// bottom first: the grid, the traces' chords (under the live figure, so a
// trace left at P's present place does not hide its chords), the circle, the
// figure's lines, the user's straight lines above them, the handle, the
// letters, the traces' letters and then their digits, the name and, on top,
// the eraser cursor. Items is OverlayItems or const OverlayItems.
template <class Items, class Visit>
void ForEachItem(Items& items, Visit&& visit) {
    for (auto& line : items.gridRows)
        visit(line);
    for (auto& line : items.gridColumns)
        visit(line);
    for (auto& trace : items.traces) {
        visit(trace.chordPA);
        visit(trace.chordPB);
    }
    visit(items.circle);
    visit(items.radiusOA);
    visit(items.radiusOB);
    visit(items.diameterPC);
    visit(items.chordPA);
    visit(items.chordPB);
    for (auto& line : items.straightLines)
        visit(line);
    visit(items.radiusHandle);
    visit(items.letterP);
    visit(items.letterA);
    visit(items.letterB);
    visit(items.letterO);
    visit(items.letterC);
    for (auto& trace : items.traces)
        visit(trace.letter);
    for (auto& trace : items.traces)
        visit(trace.digit);
    visit(items.nameLabel);
    visit(items.eraserCursor);
}

// The items as the drawing area is built, before start-up places them. The
// grid holds only its first row and column; start-up adds the rest.
OverlayItems BuildOverlayItems();

// Appends a hidden copy of the group's first line.
void AddLineCopy(std::vector<LineItem>& group);

}  // namespace canvas
