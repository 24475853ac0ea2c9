// Printing the window with the student's name.

#include <QInputDialog>
#include <QPainter>
#include <QPrinter>

#include "main_window.h"

namespace ui {

void MainWindow::Command6Click() {
    const QString message =
        QString::fromUtf8("名前を入力してください。\r\r名前を入力しないと印刷できません。");
    const QString name = QInputDialog::getText(this, QString::fromUtf8("印刷"), message);
    if (name.isEmpty()) return;
    items_.Label7.Caption = (QString::fromUtf8("名前：") + name).toStdString();
    raster_.SnapshotBackground();

    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    const QImage image = grab().toImage();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF fitted = QSizeF(image.size()).scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(
        QRectF(QPointF((page.width() - fitted.width()) / 2, (page.height() - fitted.height()) / 2),
               fitted),
        image);
    painter.end();
}

}  // namespace ui
