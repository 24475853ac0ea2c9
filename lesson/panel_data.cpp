#include "panel_data.h"

#include "model/angle_readouts.h"

namespace lesson {

namespace {

// The texts of a readout of the angles, one for each central angle.
template <std::string model::AngleReadouts::*Angle>
std::vector<std::string> AngleTexts() {
    std::vector<std::string> texts;
    for (int central = 0; central < model::kCentralAngleCount; ++central)
        texts.push_back(model::ReadoutsOfCentralAngle(central).*Angle);
    return texts;
}

OptionButton DisabledOption(const char* caption) {
    return {{.caption = caption, .enabled = false}};
}

template <std::size_t N>
void SetOptions(std::array<OptionButton, N>& options, const char* const (&captions)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        options[i] = DisabledOption(captions[i]);
}

}  // namespace

Panel BuildPanel() {
    Panel panel;
    panel.title.caption = "円周角";
    panel.thickRowLabel.caption = "太字";
    panel.thinRowLabel.caption = "細字";
    panel.inscribedReadout.caption = "33";
    panel.inscribedReadout.unit.caption = "°";
    panel.inscribedReadout.texts = AngleTexts<&model::AngleReadouts::inscribed>;
    panel.centralReadout.caption = "33";
    panel.centralReadout.unit.caption = "°";
    panel.centralReadout.texts = AngleTexts<&model::AngleReadouts::central>;
    panel.arcBandNote.caption = "メモは消去される";
    panel.traceLimitNote.caption = "５カ所まで";
    panel.eraseOrderNote.caption = "新しい跡から順に";
    panel.lineButton.caption = "直線";
    SetOptions(panel.lineColourOptions, {"赤", "緑", "青", "白"});
    const char* slotCaptions[] = {"1", "2", "3", "4", "5"};
    for (std::size_t k = 0; k < panel.lineSlotBoxes.size(); ++k)
        panel.lineSlotBoxes[k] = CheckBox(slotCaptions[k]);
    panel.memoButton.caption = "メモ";
    SetOptions(panel.thinPenOptions, {"赤", "緑", "青", "消しゴム"});
    SetOptions(panel.thickPenOptions, {"赤", "緑", "青", "消しゴム"});
    panel.options.Select(ThinPenOption(0));
    panel.resetButton.caption = "初期画面";
    panel.gridButton.caption = "方眼";
    panel.inscribedBox = CheckBox("円周角");
    panel.centralBox = CheckBox("中心角");
    panel.arcBandBox = CheckBox("円周角に\n対する弧");
    panel.leaveTraceButton.caption = "跡を残す";
    panel.eraseTraceButton.caption = "跡を消す";
    panel.auxiliaryLineBox = CheckBox("補助線");
    panel.keepMarksBox = CheckBox("nonClear");
    panel.printButton.caption = "印刷";
    panel.quitButton.caption = "終了";
    return panel;
}

}  // namespace lesson
