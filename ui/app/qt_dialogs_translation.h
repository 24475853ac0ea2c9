#pragma once

#include <string_view>

class QTranslator;

namespace ui {

// The buttons of Qt's own dialogs, the name prompt's among them, and the file
// dialog speak the window's language. Loads Qt's translation into that
// language into the translator and installs it, where the system has it
// (Qt's own texts are English); it holds while the translator lives.
void InstallQtDialogsTranslation(QTranslator& translator, std::string_view language);

}  // namespace ui
