#pragma once

#include <string>

namespace ui {

// Finds the first windowing platform, in the order Qt would try them, that
// really works here: its plugin loads and, for X11 and Wayland, the display
// server takes a connection. Qt is then told to use exactly that platform, so
// the window never meets one that was not tried; without any, Qt would abort.
// Returns why no platform works, or the empty text when one does. Runs
// before the application object exists.
std::string PrepareWindowingPlatform();

}  // namespace ui
