#pragma once

class QTranslator;

namespace ui {

// The window speaks Japanese; so should the buttons of Qt's own dialogs, the
// name prompt's among them. Loads Qt's Japanese translation into the
// translator and installs it, where the system has it; it holds while the
// translator lives.
void InstallQtDialogsTranslation(QTranslator& translator);

}  // namespace ui
