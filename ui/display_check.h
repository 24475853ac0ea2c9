#pragma once

namespace ui {

// Whether a desktop the window can open on is reachable. Without one the
// windowing toolkit would abort; the program says so plainly instead.
bool DisplayAvailable();

}  // namespace ui
