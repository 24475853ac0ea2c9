/*
 * Turns the figure's state into translated text and maps letter keys to the part the arrow keys
 * move. It keeps no state of its own: the selection that KeySelectionFor returns is handed back to
 * DescribeFigure by the caller, and SelectionName puts it into words.
 */
#include "figure_description.h"

#include <cmath>

#include "model/angle_readouts.h"
#include "translation.h"

namespace lesson {

namespace {

// Tenths of a degree or a pixel are as fine as a listener needs.
std::string Rounded(double value) {
    // Scaling by ten, rounding and scaling back keeps one decimal: 12.34 becomes 123.4, then 123,
    // then 12.3. An angle just short of a full turn, such as 359.96, is rounded up to 360.
    return model::NumberText(std::round(value * 10) / 10);
}

std::string SelectionName(model::DragTarget selection) {
    switch (selection) {
        case model::DragTarget::kP:
            return Tr("点P");
        case model::DragTarget::kA:
            return Tr("点A");
        case model::DragTarget::kB:
            return Tr("点B");
        case model::DragTarget::kHandle:
            return Tr("半径の取っ手");
        default:
            return Tr("なし");
    }
}

}  // namespace

model::DragTarget KeySelectionFor(int key) {
    switch (key) {
        case 'P':
        case 'p':
            return model::DragTarget::kP;
        case 'A':
        case 'a':
            return model::DragTarget::kA;
        case 'B':
        case 'b':
            return model::DragTarget::kB;
        case 'R':
        case 'r':
            return model::DragTarget::kHandle;
        default:
            return model::DragTarget::kNone;
    }
}

std::string DescribeFigure(const model::FigureState& state, model::DragTarget keySelection) {
    const model::AngleReadouts readouts = model::ComputeAngleReadouts(state);
    // The marks show an inscribed angle only while P lies on the far arc. Otherwise a phrase
    // saying so takes its place, so %6 below has a text in both cases.
    const std::string inscribed = model::PLiesOnFarArc(state)
                                      ? Format(Tr("円周角 %1°"), {readouts.inscribed})
                                      : Tr("点Pは弧ABの上にあり円周角の印はない");
    return Format(
        Tr("点P %1°、点A %2°、点B %3°、半径 %4。中心角 %5°、%6。"
           "P、A、B、Rで動かすものを選び、矢印キーで1°か1ピクセル、Shiftと一緒で10ずつ動かす。"
           "選択中: %7"),
        {Rounded(state.angleP), Rounded(state.angleA), Rounded(state.angleB), Rounded(state.radius),
         readouts.central, inscribed, SelectionName(keySelection)});
}

}  // namespace lesson
