#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "command_line.h"
#include "display_check.h"
#include "fonts.h"
#include "main_window.h"

namespace {

// The icon travels inside the program, so the window shows it wherever the
// program was started from, installed or not.
QIcon ApplicationIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext()) icon.addFile(sizes.next());
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    ui::SetApplicationIdentity();
    if (const auto answered = ui::AnswerCommandLine(argc, argv)) return *answered;
    if (!ui::DisplayAvailable()) {
        std::fputs(
            "inscribed-angle: no display to open the window on (DISPLAY is not set or not "
            "reachable); to run without a screen use: xvfb-run make run\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    application.setFont(ui::DefaultDialogFont());
    application.setWindowIcon(ApplicationIcon());
    // The window speaks Japanese; so should the buttons of Qt's own dialogs.
    QTranslator qtDialogs;
    if (qtDialogs.load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(&qtDialogs);
    }
    ui::MainWindow window;
    window.show();
    return application.exec();
}
