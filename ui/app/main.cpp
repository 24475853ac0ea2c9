/*
 * Starts the program: the command line is read first and may end it, then the language and
 * windowing platform are settled, and only then are the QApplication and the main window created.
 * With fitScreen set, a scale below 1 puts a shrunk view on the screen in the window's place. The
 * process ends with the event loop's exit code.
 */
#include <QApplication>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "application_icon.h"
#include "command_line.h"
#include "lesson/translation.h"
#include "main_window.h"
#include "qt_dialogs_translation.h"
#include "ui/look/fonts.h"
#include "ui/screens/screen_fit.h"
#include "ui/screens/shrunk_window.h"
#include "ui/screens/windowing_platform.h"

int main(int argc, char** argv) {
    ui::SetApplicationIdentity();
    const ui::CommandLine commandLine = ui::ReadCommandLine(argc, argv);
    if (commandLine.exitCode) return *commandLine.exitCode;
    lesson::SetLanguage(commandLine.language);
    const std::string noPlatform = ui::PrepareWindowingPlatform();
    if (!noPlatform.empty()) {
        std::fprintf(stderr,
                     "inscribed-angle: no display to open the window on (%s); start it on a "
                     "desktop, from its menu entry or from a terminal there\n",
                     noPlatform.c_str());
        return 1;
    }
    // Worked out before the QApplication exists; without fitScreen the scale is 1, so the window
    // itself is shown.
    const double shrink =
        commandLine.fitScreen ? ui::ScaleToFitScreen(argc, argv, ui::MainWindow::kClientSize) : 1;
    QApplication application(argc, argv);
    application.setFont(ui::DefaultDialogFont());
    QTranslator qtDialogs;
    ui::InstallQtDialogsTranslation(qtDialogs, lesson::Language());
    ui::MainWindow window;
    // Declared after the window it refers to, so it is destroyed first.
    std::unique_ptr<ui::ShrunkWindow> shrunk;
    QWidget* shown = &window;
    if (shrink < 1) {
        shrunk = std::make_unique<ui::ShrunkWindow>(window, ui::MainWindow::kClientSize, shrink);
        shown = shrunk.get();
    }
    // The window fills the available area, so it starts at its corner.
    if (commandLine.fitScreen) shown->move(shown->screen()->availableGeometry().topLeft());
    shown->show();
    ui::SetIconAfterFirstFrame(*shown);
    return application.exec();
}
