#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "display_check.h"
#include "fonts.h"
#include "main_window.h"

int main(int argc, char** argv) {
    if (!ui::DisplayAvailable()) {
        std::fputs(
            "inscribed-angle: no display to open the window on (DISPLAY is not set or not "
            "reachable); to run without a screen use: xvfb-run make run\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    application.setFont(ui::DefaultDialogFont());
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
