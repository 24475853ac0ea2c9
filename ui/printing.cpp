// Printing the window with the student's name.

#include <QDir>
#include <QImage>
#include <QPainter>

#include "focus_ring.h"
#include "main_window.h"

namespace ui {

namespace {

const QString kPromptTitle = QString::fromUtf8("印刷");
const QString kPromptMessage =
    QString::fromUtf8("名前を入力してください。\r\r名前を入力しないと印刷できません。");
const QString kNamePrefix = QString::fromUtf8("名前：");

// The name label is white on white so that it does not stand out on the
// screen; on paper the name is the point of the page.
constexpr canvas::Rgb kPaperInk = 0xFF000000;

// The client area as the page shows it: as on the screen, the name in black.
QImage PaperImage(MainWindow& window) {
    canvas::LabelItem& name = window.items().Label7;
    const canvas::Rgb screenInk = name.ForeColor;
    name.ForeColor = kPaperInk;
    QImage image(MainWindow::kClientSize, QImage::Format_RGB32);
    {
        const FocusMarksHidden offPaper(&window);
        window.render(&image, QPoint(), QRegion(window.clientRect()));
    }
    name.ForeColor = screenInk;
    return image;
}

// The largest rectangle of the image's shape that fits the printable area,
// centred in it.
QRectF FittedOnPage(QSizeF image, QRectF printable) {
    const QSizeF fitted = image.scaled(printable.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), fitted);
    placed.moveCenter(printable.center());
    return placed;
}

QString Destination(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() ? printer.printerName()
                                              : QDir::toNativeSeparators(printer.outputFileName());
}

// Prints the page on one landscape sheet; returns what went wrong, or the
// empty text when the page has gone to the printer.
QString PrintOnePage(QPrinter& printer, const QImage& page) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QString::fromUtf8("「%1」への印刷を始められませんでした。")
            .arg(Destination(printer));
    }
    painter.drawImage(FittedOnPage(page.size(), QRectF(painter.viewport())), page);
    if (!painter.end())
        return QString::fromUtf8("「%1」への印刷に失敗しました。").arg(Destination(printer));
    return {};
}

}  // namespace

void MainWindow::Command6Click() {
    const QString name = namePrompt_(this, kPromptTitle, kPromptMessage);
    if (name.isEmpty()) return;
    const std::unique_ptr<QPrinter> printer = printTarget_->OpenPrinter(this);
    if (!printer) return;

    // The name and the snapshot belong to a page that came out: a print that
    // fails leaves both as they were, so the canvas does not keep the marks
    // of a page nobody has.
    const std::string previousCaption = items_.Label7.Caption;
    items_.Label7.Caption = (kNamePrefix + name).toStdString();
    const QString failure = PrintOnePage(*printer, PaperImage(*this));
    if (!failure.isEmpty()) {
        items_.Label7.Caption = previousCaption;
        printTarget_->ReportFailure(
            this, failure + QString::fromUtf8(
                                "\nプリンターを確かめてから、もう一度「印刷」を押してください。"));
        return;
    }
    raster_.SnapshotBackground();
}

}  // namespace ui
