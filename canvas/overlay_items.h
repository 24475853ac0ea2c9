#pragma once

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

enum ShapeKind : int { kRectangleShape = 0, kCircleShape = 3 };
enum FillStyleKind : int { kSolidFill = 0, kNoFill = 1 };

struct ShapeItem {
    int Shape = kRectangleShape;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    Rgb BorderColor = 0xFF000000;
    int BorderWidth = 1;
    Rgb FillColor = 0xFFFFFFFF;
    int FillStyle = kNoFill;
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

// Every item of the drawing area, addressed by group and index as in Line1[2].
struct OverlayItems {
    std::vector<LineItem> Line1;    // 0 OA, 1 OB, 2 diameter PC, 3 chord PA, 4 chord PB
    std::vector<LineItem> Line2;    // horizontal grid lines
    std::vector<LineItem> Line3;    // vertical grid lines
    std::vector<LineItem> Line4;    // the user's straight lines, slot k + 1 in Line4[k]
    std::vector<LineItem> Line5;    // trace k: Line5[2k] PA, Line5[2k + 1] PB
    ShapeItem Shape1;               // eraser cursor
    ShapeItem Shape2;               // the circle
    ShapeItem Shape3;               // radius handle
    std::vector<LabelItem> Label2;  // letters P, A, B, O, C
    std::vector<LabelItem> Label3;  // trace letters 0..4, their digits 5..9
    LabelItem Label7;               // name line for printing
};

// The items as the drawing area is built, before start-up places them. The
// grid groups hold only their item 0; start-up adds the rest.
OverlayItems BuildOverlayItems();

// Appends a hidden copy of the group's item 0.
void AddLineCopy(std::vector<LineItem>& group);

}  // namespace canvas
