/*
 * Maps letter keys to what the arrow keys move, and puts the state of the figure into one Japanese
 * text. The two functions meet in DragTarget: the target that KeySelectionFor gives can be passed
 * to DescribeFigure, which names it at the end of the text. Neither keeps any state.
 */
#include "figure_description.h"

#include <cmath>

#include "model/angle_readouts.h"

namespace lesson {

namespace {

// Tenths of a degree or a pixel are as fine as a listener needs.
std::string Rounded(double value) {
    // Scales by ten, rounds and scales back: 110.04 gives 110 and 110.06 gives 110.1.
    return model::NumberText(std::round(value * 10) / 10);
}

std::string SelectionName(model::DragTarget selection) {
    switch (selection) {
        case model::DragTarget::kP:
            return "点P";
        case model::DragTarget::kA:
            return "点A";
        case model::DragTarget::kB:
            return "点B";
        case model::DragTarget::kHandle:
            return "半径の取っ手";
        default:
            return "なし";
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
    // The inscribed angle is told only while P lies on the far arc; otherwise a phrase saying that
    // there is no mark takes its place.
    const std::string inscribed = model::PLiesOnFarArc(state)
                                      ? "円周角 " + readouts.inscribed + "°"
                                      : std::string("点Pは弧ABの上にあり円周角の印はない");
    return "点P " + Rounded(state.angleP) + "°、点A " + Rounded(state.angleA) + "°、点B " +
           Rounded(state.angleB) + "°、半径 " + Rounded(state.radius) + "。中心角 " +
           readouts.central + "°、" + inscribed +
           "。P、A、B、Rで動かすものを選び、矢印キーで1°か1ピクセル、Shiftと一緒で10ずつ動かす。"
           "選択中: " +
           SelectionName(keySelection);
}

}  // namespace lesson
