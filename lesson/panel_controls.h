#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "canvas/pixel_grid.h"
#include "panel_data.h"
#include "translation.h"
#include "window_layout.h"

namespace lesson {

// Which edge a caption keeps, or its centre, as an auto-sized caption grows.
enum class Alignment { kLeft, kCentre, kRight };

// A caption's font: the panel's gothic face at a size in points, fixed in
// pixels as at 96 dpi.
struct CaptionFont {
    double points;
    bool bold = false;
};

// How both front ends know a control: its id, which is the page element's
// id and the Qt widget's object name; the name assistive technology reads,
// which tells the three rows of 「赤」 and the slot digits apart, as a source
// text (SpokenName says it in the language shown); and how the window shows
// it.
struct ControlEntry {
    std::string_view id;
    std::string_view spoken;
    Box box;
    CaptionFont font;
    Alignment alignment = Alignment::kLeft;
    // Colours of its own, where it does not show the window's.
    std::optional<canvas::Rgb> textColour = std::nullopt;
    std::optional<canvas::Rgb> background = std::nullopt;
};

// The fonts of the panel: plain controls take the window's dialog font.
inline constexpr CaptionFont kDialogFont{.points = 9};
inline constexpr CaptionFont kButtonFont{.points = 12};
inline constexpr CaptionFont kDisplayBoxFont{.points = 12, .bold = true};
inline constexpr CaptionFont kReadoutFont{.points = 27.75};
inline constexpr CaptionFont kUnitFont{.points = 20.25, .bold = true};
inline constexpr CaptionFont kNoteFont{.points = 8.25};

// An entry with the window's colours.
constexpr ControlEntry Entry(std::string_view id, std::string_view spoken, Box box,
                             CaptionFont font, Alignment alignment = Alignment::kLeft) {
    return {.id = id, .spoken = spoken, .box = box, .font = font, .alignment = alignment};
}

// Every control of the panel, in the order the window builds them: a later
// control lies above an earlier one where they overlap, and the keyboard
// reaches them in this order. Calls visit(entry, control) for labels,
// readouts, buttons and check boxes, and visit(entry, option, number) for
// the option buttons, with the option's number in the group. A readout's
// unit is a label of its own, visited after it. PanelData is Panel or
// const Panel.
template <class PanelData, class Visit>
void ForEachControl(PanelData& panel, Visit&& visit) {
    using E = ControlEntry;
    visit(E{.id = "title",
            .spoken = SourceText("題名 円周角"),
            .box = {32, 8, 99, 33},
            .font = {.points = 24, .bold = true},
            .textColour = 0xFF00FF00,
            .background = 0xFF008000},
          panel.title);
    visit(Entry("thickRowLabel", SourceText("メモ 太字"), {608, 10, 24, 12}, kDialogFont),
          panel.thickRowLabel);
    visit(Entry("thinRowLabel", SourceText("メモ 細字"), {608, 27, 24, 12}, kDialogFont),
          panel.thinRowLabel);
    visit(Entry("inscribedReadout", SourceText("円周角"), {944, 144, 38, 37}, kReadoutFont,
                Alignment::kRight),
          panel.inscribedReadout);
    visit(
        Entry("inscribedDegreeSign", SourceText("円周角の単位 度"), {984, 144, 17, 17}, kUnitFont),
        panel.inscribedReadout.unit);
    visit(Entry("centralReadout", SourceText("中心角"), {944, 216, 38, 37}, kReadoutFont,
                Alignment::kRight),
          panel.centralReadout);
    visit(Entry("centralDegreeSign", SourceText("中心角の単位 度"), {984, 216, 9, 17}, kUnitFont),
          panel.centralReadout.unit);
    visit(E{.id = "arcBandNote",
            .spoken = SourceText("円周角に対する弧を切り替えるとメモは消去される"),
            .box = {920, 318, 81, 17},
            .font = kNoteFont,
            .alignment = Alignment::kCentre,
            .textColour = 0xFFFF0000},
          panel.arcBandNote);
    visit(Entry("traceLimitNote", SourceText("跡は５カ所まで"), {912, 348, 81, 17}, kNoteFont,
                Alignment::kCentre),
          panel.traceLimitNote);
    visit(Entry("eraseOrderNote", SourceText("跡は新しい跡から順に消える"), {912, 412, 81, 17},
                kNoteFont),
          panel.eraseOrderNote);

    visit(Entry("lineButton", SourceText("直線"), {256, 8, 57, 33}, kButtonFont), panel.lineButton);
    visit(Entry("lineColourRed", SourceText("直線の色 赤"), {320, 8, 33, 17}, kDialogFont),
          panel.lineColourOptions[0], LineColourOption(0));
    visit(Entry("lineColourGreen", SourceText("直線の色 緑"), {360, 8, 33, 17}, kDialogFont),
          panel.lineColourOptions[1], LineColourOption(1));
    visit(Entry("lineColourBlue", SourceText("直線の色 青"), {400, 8, 33, 17}, kDialogFont),
          panel.lineColourOptions[2], LineColourOption(2));
    visit(Entry("lineColourWhite", SourceText("直線の色 白"), {440, 8, 33, 17}, kDialogFont),
          panel.lineColourOptions[3], LineColourOption(3));
    visit(Entry("lineSlot1", SourceText("直線 1"), {320, 24, 25, 17}, kDialogFont),
          panel.lineSlotBoxes[0]);
    visit(Entry("lineSlot2", SourceText("直線 2"), {352, 24, 25, 17}, kDialogFont),
          panel.lineSlotBoxes[1]);
    visit(Entry("lineSlot3", SourceText("直線 3"), {384, 24, 25, 17}, kDialogFont),
          panel.lineSlotBoxes[2]);
    visit(Entry("lineSlot4", SourceText("直線 4"), {416, 24, 25, 17}, kDialogFont),
          panel.lineSlotBoxes[3]);
    visit(Entry("lineSlot5", SourceText("直線 5"), {448, 24, 25, 17}, kDialogFont),
          panel.lineSlotBoxes[4]);

    visit(Entry("memoButton", SourceText("メモ"), {544, 8, 57, 33}, kButtonFont), panel.memoButton);
    visit(Entry("thinPenRed", SourceText("メモ 細字 赤"), {640, 24, 57, 17}, kDialogFont),
          panel.thinPenOptions[0], ThinPenOption(0));
    visit(Entry("thickPenRed", SourceText("メモ 太字 赤"), {640, 8, 57, 17}, kDialogFont),
          panel.thickPenOptions[0], ThickPenOption(0));
    visit(Entry("thinPenGreen", SourceText("メモ 細字 緑"), {680, 24, 57, 17}, kDialogFont),
          panel.thinPenOptions[1], ThinPenOption(1));
    visit(Entry("thickPenGreen", SourceText("メモ 太字 緑"), {680, 8, 57, 17}, kDialogFont),
          panel.thickPenOptions[1], ThickPenOption(1));
    visit(Entry("thinPenBlue", SourceText("メモ 細字 青"), {720, 24, 57, 17}, kDialogFont),
          panel.thinPenOptions[2], ThinPenOption(2));
    visit(Entry("thickPenBlue", SourceText("メモ 太字 青"), {720, 8, 57, 17}, kDialogFont),
          panel.thickPenOptions[2], ThickPenOption(2));
    visit(Entry("thinEraser", SourceText("メモ 細字 消しゴム"), {760, 24, 81, 17}, kDialogFont),
          panel.thinPenOptions[3], ThinPenOption(3));
    visit(Entry("thickEraser", SourceText("メモ 太字 消しゴム"), {760, 8, 81, 17}, kDialogFont),
          panel.thickPenOptions[3], ThickPenOption(3));

    visit(Entry("resetButton", SourceText("初期画面"), {912, 8, 81, 33}, kButtonFont),
          panel.resetButton);
    visit(Entry("gridButton", SourceText("方眼"), {928, 64, 65, 33}, kButtonFont),
          panel.gridButton);
    visit(Entry("inscribedBox", SourceText("円周角を表示"), {920, 120, 73, 25}, kDisplayBoxFont),
          panel.inscribedBox);
    visit(Entry("centralBox", SourceText("中心角を表示"), {920, 192, 73, 25}, kDisplayBoxFont),
          panel.centralBox);
    visit(Entry("arcBandBox", SourceText("円周角に対する弧"), {920, 264, 73, 49}, kDisplayBoxFont),
          panel.arcBandBox);
    visit(Entry("leaveTraceButton", SourceText("跡を残す"), {912, 360, 81, 33}, kButtonFont),
          panel.leaveTraceButton);
    visit(Entry("eraseTraceButton", SourceText("跡を消す"), {912, 424, 81, 33}, kButtonFont),
          panel.eraseTraceButton);
    visit(Entry("auxiliaryLineBox", SourceText("補助線"), {920, 488, 73, 25}, kDisplayBoxFont),
          panel.auxiliaryLineBox);
    visit(Entry("keepMarksBox", SourceText("nonClear 動かした跡を消さない"), {920, 536, 73, 25},
                kDialogFont),
          panel.keepMarksBox);
    visit(Entry("printButton", SourceText("印刷"), {928, 584, 65, 33}, kButtonFont),
          panel.printButton);
    visit(Entry("quitButton", SourceText("終了"), {912, 640, 81, 33}, kButtonFont),
          panel.quitButton);
}

// What assistive technology reads for a control as it shows now, in the
// language shown: a tool's button says while its tool is on, as its bold
// caption shows the eye, and a readout says its measure with its unit,
// 「中心角 100°」.
std::string SpokenName(const ControlEntry& entry);
std::string SpokenName(const ControlEntry& entry, const Button& button);
std::string SpokenName(const ControlEntry& entry, const Readout& readout);

}  // namespace lesson
