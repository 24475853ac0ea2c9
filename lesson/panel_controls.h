#pragma once

#include <string>
#include <string_view>

#include "panel_data.h"

namespace lesson {

// How both views know a control: its id, which is the page element's id and
// the Qt widget's object name, and the name assistive technology reads,
// which tells the three rows of 「赤」 and the slot digits apart.
struct ControlName {
    std::string_view id;
    std::string_view spoken;
};

// Every control of the panel, in the order the window builds them: a later
// control lies above an earlier one where they overlap, and the keyboard
// reaches them in this order. Calls visit(name, control) for labels,
// readouts, buttons and check boxes, and visit(name, option, number) for the
// option buttons, with the option's number in the group. PanelData is Panel
// or const Panel.
template <class PanelData, class Visit>
void ForEachControl(PanelData& panel, Visit&& visit) {
    visit(ControlName{"title", "題名 円周角"}, panel.title);
    visit(ControlName{"thickRowLabel", "メモ 太字"}, panel.thickRowLabel);
    visit(ControlName{"thinRowLabel", "メモ 細字"}, panel.thinRowLabel);
    visit(ControlName{"inscribedReadout", "円周角"}, panel.inscribedReadout);
    visit(ControlName{"inscribedDegreeSign", "円周角の単位 度"}, panel.inscribedDegreeSign);
    visit(ControlName{"centralReadout", "中心角"}, panel.centralReadout);
    visit(ControlName{"centralDegreeSign", "中心角の単位 度"}, panel.centralDegreeSign);
    visit(ControlName{"arcBandNote", "円周角に対する弧を切り替えるとメモは消去される"},
          panel.arcBandNote);
    visit(ControlName{"traceLimitNote", "跡は５カ所まで"}, panel.traceLimitNote);
    visit(ControlName{"eraseOrderNote", "跡は新しい跡から順に消える"}, panel.eraseOrderNote);

    visit(ControlName{"lineButton", "直線"}, panel.lineButton);
    visit(ControlName{"lineColourRed", "直線の色 赤"}, panel.lineColourOptions[0],
          LineColourOption(0));
    visit(ControlName{"lineColourGreen", "直線の色 緑"}, panel.lineColourOptions[1],
          LineColourOption(1));
    visit(ControlName{"lineColourBlue", "直線の色 青"}, panel.lineColourOptions[2],
          LineColourOption(2));
    visit(ControlName{"lineColourWhite", "直線の色 白"}, panel.lineColourOptions[3],
          LineColourOption(3));
    visit(ControlName{"lineSlot1", "直線 1"}, panel.lineSlotBoxes[0]);
    visit(ControlName{"lineSlot2", "直線 2"}, panel.lineSlotBoxes[1]);
    visit(ControlName{"lineSlot3", "直線 3"}, panel.lineSlotBoxes[2]);
    visit(ControlName{"lineSlot4", "直線 4"}, panel.lineSlotBoxes[3]);
    visit(ControlName{"lineSlot5", "直線 5"}, panel.lineSlotBoxes[4]);

    visit(ControlName{"memoButton", "メモ"}, panel.memoButton);
    visit(ControlName{"thinPenRed", "メモ 細字 赤"}, panel.thinPenOptions[0], ThinPenOption(0));
    visit(ControlName{"thickPenRed", "メモ 太字 赤"}, panel.thickPenOptions[0], ThickPenOption(0));
    visit(ControlName{"thinPenGreen", "メモ 細字 緑"}, panel.thinPenOptions[1], ThinPenOption(1));
    visit(ControlName{"thickPenGreen", "メモ 太字 緑"}, panel.thickPenOptions[1],
          ThickPenOption(1));
    visit(ControlName{"thinPenBlue", "メモ 細字 青"}, panel.thinPenOptions[2], ThinPenOption(2));
    visit(ControlName{"thickPenBlue", "メモ 太字 青"}, panel.thickPenOptions[2], ThickPenOption(2));
    visit(ControlName{"thinEraser", "メモ 細字 消しゴム"}, panel.thinPenOptions[3],
          ThinPenOption(3));
    visit(ControlName{"thickEraser", "メモ 太字 消しゴム"}, panel.thickPenOptions[3],
          ThickPenOption(3));

    visit(ControlName{"resetButton", "初期画面"}, panel.resetButton);
    visit(ControlName{"gridButton", "方眼"}, panel.gridButton);
    visit(ControlName{"inscribedBox", "円周角を表示"}, panel.inscribedBox);
    visit(ControlName{"centralBox", "中心角を表示"}, panel.centralBox);
    visit(ControlName{"arcBandBox", "円周角に対する弧"}, panel.arcBandBox);
    visit(ControlName{"leaveTraceButton", "跡を残す"}, panel.leaveTraceButton);
    visit(ControlName{"eraseTraceButton", "跡を消す"}, panel.eraseTraceButton);
    visit(ControlName{"auxiliaryLineBox", "補助線"}, panel.auxiliaryLineBox);
    visit(ControlName{"keepMarksBox", "nonClear 動かした跡を消さない"}, panel.keepMarksBox);
    visit(ControlName{"printButton", "印刷"}, panel.printButton);
    visit(ControlName{"quitButton", "終了"}, panel.quitButton);
}

// What assistive technology reads for a control as it shows now: a tool's
// button says while its tool is on, as its bold caption shows the eye, and a
// readout says its angle, 「中心角 100°」.
std::string SpokenName(const ControlName& name, const Button& button);
std::string SpokenName(const ControlName& name, const Readout& readout);

}  // namespace lesson
