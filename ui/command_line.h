#pragma once

#include <optional>

namespace ui {

// The program's name, version and desktop id, which --version prints and by
// which task bars group the window with its menu entry and icon. Static
// application data, so it can be set before the application object exists.
void SetApplicationIdentity();

// Reads the command line before any window or display is touched, so that
// --help and --version answer on a terminal without a screen. Returns the
// exit code when the program has answered (help, version, a wrong option)
// and must stop there; nothing when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace ui
