#pragma once

#include <optional>
#include <string>

namespace ui {

// The program's name, version and desktop id, which --version prints and by
// which task bars group the window with its menu entry and icon. Static
// application data, so it can be set before the application object exists.
void SetApplicationIdentity();

// What the command line asks for. It is read before any window or display
// is touched, so that --help and --version answer on a terminal without a
// screen.
struct CommandLine {
    // Set when the program has answered (help, version, a wrong option) and
    // must stop with this code; unset when the window is to open.
    std::optional<int> exitCode;
    // --fit-screen: the window as large as the screen allows (a projector).
    bool fitScreen = false;
    // The language the window speaks: --language's, else the
    // environment's.
    std::string language = {};
};

CommandLine ReadCommandLine(int argc, char** argv);

// The first of the environment's languages (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, by gettext's rules) that the program speaks, else Japanese.
std::string EnvironmentLanguage();

}  // namespace ui
