#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The start-up benchmark's peers are windows of the program's size and
// background colour.
inline void DressAsTheProgram(QWidget& window) {
    window.setFixedSize(1014, 700);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    window.setPalette(background);
    window.setAutoFillBackground(true);
}
