#pragma once

#include <QFont>
#include <string>

namespace ui {

// A font of the design, named by its face ("ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝" or
// empty for the default dialog font) and its size in points at 96 dpi.
QFont DesignFont(const std::string& face, double points, bool bold = false);

// The default dialog font of the panel's plain controls.
QFont DefaultDialogFont();

}  // namespace ui
