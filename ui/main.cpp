#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "fonts.h"
#include "main_window.h"
#include "platform_check.h"

int main(int argc, char** argv) {
    const std::string noPlatform = ui::PrepareWindowingPlatform();
    if (!noPlatform.empty()) {
        std::fprintf(stderr,
                     "inscribed-angle: no display to open the window on (%s); to run without a "
                     "screen use: xvfb-run make run\n",
                     noPlatform.c_str());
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
