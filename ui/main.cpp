#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <cstdio>

#include "display_check.h"
#include "fonts.h"
#include "main_window.h"
#include "screen_fit.h"

int main(int argc, char** argv) {
    if (!ui::DisplayAvailable()) {
        std::fputs(
            "inscribed-angle: no display to open the window on (DISPLAY is not set or not "
            "reachable); to run without a screen use: xvfb-run make run\n",
            stderr);
        return 1;
    }
    const bool fitScreen = ui::FitScreenAsked(argc, argv);
    if (fitScreen) ui::ScaleToFitScreen(argc, argv, ui::MainWindow::kClientSize);
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addOption(
        {QString::fromLatin1(ui::kFitScreenOption),
         QString::fromUtf8("画面に収まる最大の大きさで表示する（プロジェクター向け）")});
    options.process(application);
    application.setFont(ui::DefaultDialogFont());
    // The window speaks Japanese; so should the buttons of Qt's own dialogs.
    QTranslator qtDialogs;
    if (qtDialogs.load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(&qtDialogs);
    }
    ui::MainWindow window;
    // The window fills the available area, so it starts at its corner.
    if (fitScreen) window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    return application.exec();
}
