#include "panel_data.h"

namespace lesson {

namespace {

OptionButton DisabledOption(const char* caption) {
    return {{.caption = caption, .enabled = false}};
}

}  // namespace

Panel BuildPanel() {
    Panel panel;
    panel.Label1.caption = "円周角";
    panel.Label4 = {Label{.caption = "太字"}, Label{.caption = "細字"}};
    panel.Label5 = {Label{.caption = "33"}, Label{.caption = "33"}};
    panel.Label6 = {Label{.caption = "°"}, Label{.caption = "°"}};
    panel.Label10.caption = "メモは消去される";
    panel.Label8.caption = "５カ所まで";
    panel.Label9.caption = "新しい跡から順に";
    panel.Command5.caption = "直線";
    const char* lineColours[] = {"赤", "緑", "青", "白"};
    for (int i = 0; i < 4; ++i)
        panel.Option2[static_cast<std::size_t>(i)] = DisabledOption(lineColours[i]);
    const char* slotCaptions[] = {"1", "2", "3", "4", "5"};
    for (int k = 0; k < 5; ++k)
        panel.Check1[static_cast<std::size_t>(k)] = CheckBox(slotCaptions[k]);
    panel.Command3.caption = "メモ";
    const char* pens[] = {"赤", "緑", "青", "消しゴム"};
    for (int i = 0; i < 4; ++i) {
        panel.Option1[static_cast<std::size_t>(i)] = DisabledOption(pens[i]);
        panel.Option1[static_cast<std::size_t>(i + 4)] = DisabledOption(pens[i]);
    }
    panel.options.Select(PenOption(0));
    panel.Command1.caption = "初期画面";
    panel.Command4.caption = "方眼";
    panel.Check2[1] = CheckBox("円周角");
    panel.Check2[0] = CheckBox("中心角");
    panel.Check5 = CheckBox("円周角に\n対する弧");
    panel.Command7[0].caption = "跡を残す";
    panel.Command7[1].caption = "跡を消す";
    panel.Check4 = CheckBox("補助線");
    panel.Check3 = CheckBox("nonClear");
    panel.Command6.caption = "印刷";
    panel.Command2.caption = "終了";
    return panel;
}

}  // namespace lesson
