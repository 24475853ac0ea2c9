// The peer of the start-up benchmark: an empty Qt window of the program's
// size and background colour, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(1014, 700);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    window.setPalette(background);
    window.setAutoFillBackground(true);
    window.show();
    return application.exec();
}
