// The fair peer of the start-up benchmark: a window of the program's size
// and background colour that shows one Japanese label and one button, and so
// pays, as any program that shows Japanese text does, for finding its fonts.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "peer_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    DressAsTheProgram(window);
    (new QLabel(QStringLiteral("円周角の定理"), &window))->setGeometry(880, 20, 120, 20);
    (new QPushButton(QStringLiteral("終了"), &window))->setGeometry(880, 640, 110, 40);
    window.show();
    return application.exec();
}
