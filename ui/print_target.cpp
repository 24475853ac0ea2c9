/*
 * Sends the page image as a PDF to the default printer's queue, or, where there is no default
 * printer, offers to write it to a file the user picks. Print only returns the outcome; showing it
 * is left to Tell, which the caller runs as a separate step. Giving up in either dialog on the
 * file path ends as kNotSent with an empty message, so there is nothing to report.
 */
#include "print_target.h"

#include "pdf_file.h"
#include "pdf_page.h"
#include "print_system.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace ui {

namespace {

const QString kTitle = QString::fromUtf8("印刷");

bool UserWantsPdfFile(QWidget* window) {
    QMessageBox box(
        QMessageBox::Warning, kTitle,
        QString::fromUtf8("既定のプリンターが見つかりません。\n"
                          "印刷する代わりに、このページを PDF ファイルに保存できます。"),
        QMessageBox::Save | QMessageBox::Cancel, window);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(QString::fromUtf8("PDF に保存…"));
    box.button(QMessageBox::Cancel)->setText(QString::fromUtf8("やめる"));
    // Escape or closing the box counts as Cancel, so only Save leads on to the file dialog.
    return box.exec() == QMessageBox::Save;
}

QString ChosenPdfPath(QWidget* window) {
    QFileDialog dialog(window, QString::fromUtf8("PDF ファイルに保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8("PDF ファイル (*.pdf)"));
    // A name typed without an extension gets one: "page" comes back as "page.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(documents.filePath(QString::fromUtf8("印刷.pdf")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

PrintOutcome SystemPrintTarget::Print(QWidget* window, const QImage& page) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        // A queue without a driver names no paper size.
        const QPageSize paper = printer.defaultPageSize().isValid() ? printer.defaultPageSize()
                                                                    : QPageSize(QPageSize::A4);
        return SubmitToPrintSystem(printer.printerName(), PdfPage(page, paper));
    }
    if (!UserWantsPdfFile(window)) return {PrintOutcome::kNotSent, {}};
    const QString path = ChosenPdfPath(window);
    if (path.isEmpty()) return {PrintOutcome::kNotSent, {}};
    // With no printer to name a paper size, the file takes the same A4 that a queue without one
    // gets.
    return SavePdfFile(path, PdfPage(page, QPageSize(QPageSize::A4)));
}

void SystemPrintTarget::Tell(QWidget* window, const PrintOutcome& outcome) {
    // A waiting job is information, not a warning, since the print system did take it.
    const QMessageBox::Icon icon =
        outcome.kind == PrintOutcome::kFailed ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(icon, kTitle, outcome.message, QMessageBox::Ok, window);
    // Printer names and file names come from outside; none of it is markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace ui
