#pragma once

#include <QIcon>

namespace ui {

// The program's icon, from the PNG files of every size that travel inside
// it (":/icons"), so the window shows it wherever the program was started
// from, installed or not. A size is decoded when it is asked for and kept by
// no one: the window system takes each size once, as the window is shown.
QIcon ApplicationIcon();

}  // namespace ui
