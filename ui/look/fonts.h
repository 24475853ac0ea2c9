#pragma once

#include <QFont>
#include <string>

namespace ui {

// A font of the panel or the letters, named by its face (canvas::kGothicFace
// or canvas::kMinchoFace; any other name gets the gothic face), at its size
// in points, fixed in pixels as at 96 dpi.
QFont LessonFont(const std::string& face, double points, bool bold = false);

// The default dialog font of the panel's plain controls.
QFont DefaultDialogFont();

}  // namespace ui
