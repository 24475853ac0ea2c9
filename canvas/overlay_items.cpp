#include "overlay_items.h"

namespace canvas {

namespace {

constexpr Rgb kBlackRgb = 0xFF000000;
constexpr Rgb kWhiteRgb = 0xFFFFFFFF;
constexpr Rgb kBlueRgb = 0xFF0000FF;
constexpr Rgb kRedRgb = 0xFFFF0000;
constexpr Rgb kSilverRgb = 0xFFC0C0C0;
constexpr Rgb kDarkGreenRgb = 0xFF008000;

constexpr const char* kTraceDigits[kTraceSlots] = {"1", "2", "3", "4", "5"};

// Items that start-up places before the window is first shown still get a
// place inside the canvas as built, so none is ever undefined.
LineItem Line(Rgb colour, int width) {
    return {
        .x1 = 100, .y1 = 100, .x2 = 200, .y2 = 200, .borderColour = colour, .borderWidth = width};
}

LabelItem Letter(const char* caption, double points) {
    return {.caption = caption,
            .font = {.face = kMinchoFace, .points = points, .bold = true},
            .foreColour = kBlackRgb,
            .backColour = kWhiteRgb,
            .left = 100,
            .top = 100};
}

}  // namespace

OverlayItems BuildOverlayItems() {
    OverlayItems items;
    items.radiusOA = Line(kBlueRgb, 3);
    items.radiusOB = Line(kBlueRgb, 3);
    items.diameterPC = Line(kRedRgb, 3);
    items.chordPA = Line(kBlackRgb, 4);
    items.chordPB = Line(kBlackRgb, 4);
    items.gridRows = {Line(kSilverRgb, 1)};
    items.gridColumns = {Line(kSilverRgb, 1)};
    items.straightLines.fill(Line(kRedRgb, 4));
    for (int k = 0; k < kTraceSlots; ++k) {
        TraceItems& trace = items.traces[k];
        trace.chordPA = Line(kDarkGreenRgb, 3);
        trace.chordPB = Line(kDarkGreenRgb, 3);
        trace.letter = Letter("Ｐ", 21.75);
        trace.digit = Letter(kTraceDigits[k], 9.75);
    }

    // The eraser cursor outline takes the window-text colour of the desktop.
    items.eraserCursor = {.shape = ShapeKind::kCircle,
                          .width = 57,
                          .height = 41,
                          .borderColour = kBlackRgb,
                          .fillColour = kWhiteRgb,
                          .fillStyle = FillStyleKind::kNone};
    items.circle = {.shape = ShapeKind::kCircle,
                    .left = 175,
                    .top = 75,
                    .width = 500,
                    .height = 500,
                    .borderColour = kBlackRgb,
                    .borderWidth = 4,
                    .fillColour = kWhiteRgb,
                    .fillStyle = FillStyleKind::kNone};
    items.radiusHandle = {.shape = ShapeKind::kRectangle,
                          .left = 675,
                          .top = 75,
                          .width = 8,
                          .height = 8,
                          .borderColour = kBlueRgb,
                          .fillColour = kBlueRgb,
                          .fillStyle = FillStyleKind::kSolid};

    items.letterP = Letter("Ｐ", 21.75);
    items.letterA = Letter("Ａ", 21.75);
    items.letterB = Letter("Ｂ", 21.75);
    items.letterO = Letter("O", 21.75);
    items.letterC = Letter("Ｃ", 21.75);

    items.nameLabel.font = {.face = kGothicFace, .points = 12, .bold = false};
    items.nameLabel.foreColour = kWhiteRgb;
    items.nameLabel.backColour = kWhiteRgb;
    // A long name spans the whole surface: a box of its own would hide the
    // grid and the memo strokes under it, on the screen and on the page.
    items.nameLabel.backOpaque = false;
    items.nameLabel.left = 8;
    items.nameLabel.top = 8;
    return items;
}

void AddLineCopy(std::vector<LineItem>& group) {
    LineItem copy = group.front();
    copy.visible = false;
    group.push_back(copy);
}

std::string ItemName::text() const {
    std::string name(field);
    if (index >= 0) name += "[" + std::to_string(index) + "]";
    if (!part.empty()) name += "." + std::string(part);
    return name;
}

}  // namespace canvas
