#pragma once

#include <QWidget>

namespace ui {

// Gives the program its icon, from the PNG files of every size that travel
// inside it (":/icons"), so the window shows it wherever the program was
// started from, installed or not, once the shown window has put its first
// frame on the screen. The windowing system converts every size of the icon
// of each window it is set on; set before the window was made, that was
// done twice before the first frame and took a seventh of the start-up. A
// size is decoded when it is asked for and kept by no one.
void SetIconAfterFirstFrame(QWidget& shown);

}  // namespace ui
