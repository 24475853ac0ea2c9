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
    LineItem line;
    line.X1 = 100;
    line.Y1 = 100;
    line.X2 = 200;
    line.Y2 = 200;
    line.BorderColor = colour;
    line.BorderWidth = width;
    return line;
}

LabelItem Letter(const char* caption, double points) {
    LabelItem label;
    label.Caption = caption;
    label.font = {kMinchoFace, points, true};
    label.ForeColor = kBlackRgb;
    label.BackColor = kWhiteRgb;
    label.Left = 100;
    label.Top = 100;
    return label;
}

}  // namespace

OverlayItems BuildOverlayItems() {
    OverlayItems items;
    items.Line1 = {Line(kBlueRgb, 3), Line(kBlueRgb, 3), Line(kRedRgb, 3), Line(kBlackRgb, 4),
                   Line(kBlackRgb, 4)};
    items.Line2 = {Line(kSilverRgb, 1)};
    items.Line3 = {Line(kSilverRgb, 1)};
    items.Line4.assign(5, Line(kRedRgb, 4));
    items.Line5.assign(10, Line(kDarkGreenRgb, 3));

    // The eraser cursor outline takes the window-text colour of the desktop.
    items.Shape1 = {kCircleShape, 0, 0, 57, 41, kBlackRgb, 1, kWhiteRgb, kNoFill, true};
    items.Shape2 = {kCircleShape, 175, 75, 500, 500, kBlackRgb, 4, kWhiteRgb, kNoFill, true};
    items.Shape3 = {kRectangleShape, 675, 75, 8, 8, kBlueRgb, 1, kBlueRgb, kSolidFill, true};

    items.Label2 = {Letter("Ｐ", 21.75), Letter("Ａ", 21.75), Letter("Ｂ", 21.75),
                    Letter("O", 21.75), Letter("Ｃ", 21.75)};
    for (int k = 0; k < 5; ++k)
        items.Label3.push_back(Letter("Ｐ", 21.75));
    for (const char* digit : {"1", "2", "3", "4", "5"}) {
        items.Label3.push_back(Letter(digit, 9.75));
    }

    items.Label7.font = {kGothicFace, 12, false};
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
