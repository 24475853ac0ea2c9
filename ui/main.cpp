#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QScreen>
#include <QTranslator>
#include <cstdio>

#include "command_line.h"
#include "fonts.h"
#include "main_window.h"
#include "qt_dialogs_translation.h"
#include "screen_fit.h"
#include "windowing_platform.h"

namespace {

// The icon travels inside the program, so the window shows it wherever the
// program was started from, installed or not.
QIcon ApplicationIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    ui::SetApplicationIdentity();
    const ui::CommandLine commandLine = ui::ReadCommandLine(argc, argv);
    if (commandLine.exitCode) return *commandLine.exitCode;
    const std::string noPlatform = ui::PrepareWindowingPlatform();
    if (!noPlatform.empty()) {
        std::fprintf(stderr,
                     "inscribed-angle: no display to open the window on (%s); to run without a "
                     "screen use: xvfb-run make run\n",
                     noPlatform.c_str());
        return 1;
    }
    if (commandLine.fitScreen) ui::ScaleToFitScreen(argc, argv, ui::MainWindow::kClientSize);
    QApplication application(argc, argv);
    application.setFont(ui::DefaultDialogFont());
    application.setWindowIcon(ApplicationIcon());
    QTranslator qtDialogs;
    ui::InstallQtDialogsTranslation(qtDialogs);
    ui::MainWindow window;
    // The window fills the available area, so it starts at its corner.
    if (commandLine.fitScreen) window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    return application.exec();
}
