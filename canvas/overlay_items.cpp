#include "overlay_items.h"

namespace canvas {

namespace {

constexpr Rgb kBlackRgb = 0xFF000000;
constexpr Rgb kWhiteRgb = 0xFFFFFFFF;
constexpr Rgb kBlueRgb = 0xFF0000FF;
constexpr Rgb kRedRgb = 0xFFFF0000;
constexpr Rgb kSilverRgb = 0xFFC0C0C0;
constexpr Rgb kDarkGreenRgb = 0xFF008000;

// Items that start-up places before the window is first shown still get a
// place inside the canvas as built, so none is ever undefined.
LineItem Line(Rgb colour, int width) {
    return {
        .X1 = 100, .Y1 = 100, .X2 = 200, .Y2 = 200, .BorderColor = colour, .BorderWidth = width};
}

LabelItem Letter(const char* caption, double points) {
    return {.Caption = caption,
            .font = {.face = kMinchoFace, .points = points, .bold = true},
            .ForeColor = kBlackRgb,
            .BackColor = kWhiteRgb,
            .Left = 100,
            .Top = 100};
}

}  // namespace

OverlayItems BuildOverlayItems() {
    OverlayItems items;
    // In the order of FigureLine and FigureLetter.
    items.Line1 = {Line(kBlueRgb, 3), Line(kBlueRgb, 3), Line(kRedRgb, 3), Line(kBlackRgb, 4),
                   Line(kBlackRgb, 4)};
    items.Line2 = {Line(kSilverRgb, 1)};
    items.Line3 = {Line(kSilverRgb, 1)};
    items.Line4.assign(kLineSlots, Line(kRedRgb, 4));
    items.Line5.assign(2 * kTraceSlots, Line(kDarkGreenRgb, 3));

    // The eraser cursor outline takes the window-text colour of the desktop.
    items.Shape1 = {.Shape = ShapeKind::kCircle,
                    .Width = 57,
                    .Height = 41,
                    .BorderColor = kBlackRgb,
                    .FillColor = kWhiteRgb,
                    .FillStyle = FillStyleKind::kNone};
    items.Shape2 = {.Shape = ShapeKind::kCircle,
                    .Left = 175,
                    .Top = 75,
                    .Width = 500,
                    .Height = 500,
                    .BorderColor = kBlackRgb,
                    .BorderWidth = 4,
                    .FillColor = kWhiteRgb,
                    .FillStyle = FillStyleKind::kNone};
    items.Shape3 = {.Shape = ShapeKind::kRectangle,
                    .Left = 675,
                    .Top = 75,
                    .Width = 8,
                    .Height = 8,
                    .BorderColor = kBlueRgb,
                    .FillColor = kBlueRgb,
                    .FillStyle = FillStyleKind::kSolid};

    items.Label2 = {Letter("Ｐ", 21.75), Letter("Ａ", 21.75), Letter("Ｂ", 21.75),
                    Letter("O", 21.75), Letter("Ｃ", 21.75)};
    for (int k = 0; k < kTraceSlots; ++k)
        items.Label3.push_back(Letter("Ｐ", 21.75));
    for (const char* digit : {"1", "2", "3", "4", "5"}) {
        items.Label3.push_back(Letter(digit, 9.75));
    }

    items.Label7.font = {.face = kGothicFace, .points = 12, .bold = false};
    items.Label7.ForeColor = kWhiteRgb;
    items.Label7.BackColor = kWhiteRgb;
    // A long name spans the whole surface: a box of its own would hide the
    // grid and the memo strokes under it, on the screen and on the page.
    items.Label7.BackOpaque = false;
    items.Label7.Left = 8;
    items.Label7.Top = 8;
    return items;
}

void AddLineCopy(std::vector<LineItem>& group) {
    LineItem copy = group.front();
    copy.Visible = false;
    group.push_back(copy);
}

}  // namespace canvas
