/*
 * Builds the control panel's starting data. BuildPanel fills a default Panel with translated
 * captions, sends the rows of option buttons through SetOptions so that they start disabled, and
 * gives both readouts a function that lists their texts by central angle. No click handlers are
 * attached here.
 */
#include "panel_data.h"

#include "model/angle_readouts.h"
#include "translation.h"

namespace lesson {

namespace {

// The texts of a readout of the angles, one for each central angle.
template <std::string model::AngleReadouts::*Angle>
std::vector<std::string> AngleTexts() {
    // The text at position n belongs to central angle n, from 0 up to but not including
    // kCentralAngleCount.
    std::vector<std::string> texts;
    for (int central = 0; central < model::kCentralAngleCount; ++central)
        texts.push_back(model::ReadoutsOfCentralAngle(central).*Angle);
    return texts;
}

OptionButton DisabledOption(std::string caption) {
    return {{.caption = std::move(caption), .enabled = false}};
}

template <std::size_t N>
void SetOptions(std::array<OptionButton, N>& options, const std::string (&captions)[N]) {
    // Both arrays share N, so a row and a caption list of different lengths fail to compile. Each
    // button is replaced whole, losing anything set on it before.
    for (std::size_t i = 0; i < N; ++i)
        options[i] = DisabledOption(captions[i]);
}

}  // namespace

Panel BuildPanel() {
    Panel panel;
    panel.title.caption = Tr("円周角");
    panel.thickRowLabel.caption = Tr("太字");
    panel.thinRowLabel.caption = Tr("細字");
    panel.inscribedReadout.caption = "33";
    panel.inscribedReadout.unit.caption = "°";
    // Stores the function itself, not its result: the list is built only when something calls it.
    panel.inscribedReadout.texts = AngleTexts<&model::AngleReadouts::inscribed>;
    panel.centralReadout.caption = "33";
    panel.centralReadout.unit.caption = "°";
    panel.centralReadout.texts = AngleTexts<&model::AngleReadouts::central>;
    panel.arcBandNote.caption = Tr("メモは消去される");
    panel.traceLimitNote.caption = Tr("５カ所まで");
    panel.eraseOrderNote.caption = Tr("新しい跡から順に");
    panel.lineButton.caption = Tr("直線");
    SetOptions(panel.lineColourOptions, {Tr("赤"), Tr("緑"), Tr("青"), Tr("白")});
    // Must hold a caption for each box, since the loop below runs to the number of boxes: index 0
    // shows "1", index 4 shows "5".
    const char* slotCaptions[] = {"1", "2", "3", "4", "5"};
    for (std::size_t k = 0; k < panel.lineSlotBoxes.size(); ++k)
        panel.lineSlotBoxes[k] = CheckBox(slotCaptions[k]);
    panel.memoButton.caption = Tr("メモ");
    const std::string penCaptions[] = {Tr("赤"), Tr("緑"), Tr("青"), Tr("消しゴム")};
    SetOptions(panel.thinPenOptions, penCaptions);
    SetOptions(panel.thickPenOptions, penCaptions);
    panel.options.Select(ThinPenOption(0));
    panel.resetButton.caption = Tr("初期画面");
    panel.gridButton.caption = Tr("方眼");
    panel.inscribedBox = CheckBox(Tr("円周角"));
    panel.centralBox = CheckBox(Tr("中心角"));
    panel.arcBandBox = CheckBox(Tr("円周角に\n対する弧"));
    panel.leaveTraceButton.caption = Tr("跡を残す");
    panel.eraseTraceButton.caption = Tr("跡を消す");
    panel.auxiliaryLineBox = CheckBox(Tr("補助線"));
    panel.keepMarksBox = CheckBox(Tr("nonClear"));
    panel.printButton.caption = Tr("印刷");
    panel.quitButton.caption = Tr("終了");
    return panel;
}

}  // namespace lesson
