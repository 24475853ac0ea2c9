#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "raster_layer.h"

namespace canvas {

// Retained items above the raster. Clearing or painting the raster never
// touches them; the window draws them at every repaint, clipped to the surface.

struct LineItem {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    Rgb BorderColor = 0xFF000000;
    int BorderWidth = 1;
    bool Visible = true;

    bool operator==(const LineItem&) const = default;
};

// A shape item's outline: the box itself, or the largest circle that fits
// the box, centred in it. The values are the codes by which the web page
// reads and sets a shape's outline and fill.
enum class ShapeKind : int { kRectangle = 0, kCircle = 3 };
enum class FillStyleKind : int { kSolid = 0, kNone = 1 };

struct ShapeItem {
    ShapeKind Shape = ShapeKind::kRectangle;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    Rgb BorderColor = 0xFF000000;
    int BorderWidth = 1;
    Rgb FillColor = 0xFFFFFFFF;
    FillStyleKind FillStyle = FillStyleKind::kNone;
    bool Visible = true;

    bool operator==(const ShapeItem&) const = default;
};

// The two Japanese faces the figure is designed in; the window maps them to
// installed fonts.
inline constexpr char kMinchoFace[] = "ＭＳ Ｐ明朝";
inline constexpr char kGothicFace[] = "ＭＳ Ｐゴシック";

struct LabelFont {
    std::string face;
    double points = 9;
    bool bold = false;

    bool operator==(const LabelFont&) const = default;
};

struct LabelItem {
    std::string Caption;  // UTF-8
    LabelFont font;
    Rgb ForeColor = 0xFF000000;
    Rgb BackColor = 0xFFFFFFFF;
    // Whether the label paints its box in BackColor, or only its letters.
    bool BackOpaque = true;
    float Left = 0;
    float Top = 0;
    bool AutoSize = true;
    bool Visible = true;

    bool operator==(const LabelItem&) const = default;
};

// The lines of the figure, Line1[kChordPA] and so on.
enum FigureLine : std::size_t { kRadiusOA, kRadiusOB, kDiameterPC, kChordPA, kChordPB };

// The letters of the figure, Label2[kLetterC] and so on.
enum FigureLetter : std::size_t { kLetterP, kLetterA, kLetterB, kLetterO, kLetterC };

// The user's straight lines and the traces of P come in five slots each.
inline constexpr int kLineSlots = 5;
inline constexpr int kTraceSlots = 5;

// Straight-line slot 1..5 draws with Line4[SlotLine(slot)].
constexpr std::size_t SlotLine(int slot) {
    return static_cast<std::size_t>(slot - 1);
}

// Trace k (0..4) is two lines of Line5, chord PA then chord PB, and two
// labels of Label3: the letter P and, after all five letters, its number.
constexpr std::size_t TraceChordPA(int k) {
    return static_cast<std::size_t>(2 * k);
}
constexpr std::size_t TraceChordPB(int k) {
    return static_cast<std::size_t>(2 * k + 1);
}
constexpr std::size_t TraceLetter(int k) {
    return static_cast<std::size_t>(k);
}
constexpr std::size_t TraceDigit(int k) {
    return static_cast<std::size_t>(kTraceSlots + k);
}

// Every item of the drawing area, addressed by group and index as in
// Line1[kChordPA].
struct OverlayItems {
    std::vector<LineItem> Line1;    // FigureLine
    std::vector<LineItem> Line2;    // horizontal grid lines
    std::vector<LineItem> Line3;    // vertical grid lines
    std::vector<LineItem> Line4;    // the user's straight lines, SlotLine
    std::vector<LineItem> Line5;    // the traces' chords, TraceChordPA / PB
    ShapeItem Shape1;               // eraser cursor
    ShapeItem Shape2;               // the circle
    ShapeItem Shape3;               // radius handle
    std::vector<LabelItem> Label2;  // FigureLetter
    std::vector<LabelItem> Label3;  // the traces' TraceLetter and TraceDigit
    LabelItem Label7;               // name line for printing
};

// The items as the drawing area is built, before start-up places them. The
// grid groups hold only their item 0; start-up adds the rest.
OverlayItems BuildOverlayItems();

// Appends a hidden copy of the group's item 0.
void AddLineCopy(std::vector<LineItem>& group);

}  // namespace canvas
