// The peer of the start-up benchmark: an empty Qt window of the program's
// size and background colour, and nothing else.

#include <QApplication>
#include <QWidget>

#include "peer_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    DressAsTheProgram(window);
    window.show();
    return application.exec();
}
