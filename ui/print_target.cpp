#include "print_target.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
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
    return box.exec() == QMessageBox::Save;
}

QString ChosenPdfPath(QWidget* window) {
    QFileDialog dialog(window, QString::fromUtf8("PDF ファイルに保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8("PDF ファイル (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(documents.filePath(QString::fromUtf8("印刷.pdf")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

std::unique_ptr<QPrinter> SystemPrintTarget::OpenPrinter(QWidget* window) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        auto system = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
        // The marks are told apart by colour; a queue that does not say it
        // prints in colour would otherwise get a grey page.
        system->setColorMode(QPrinter::Color);
        return system;
    }
    if (!UserWantsPdfFile(window)) return nullptr;
    const QString path = ChosenPdfPath(window);
    if (path.isEmpty()) return nullptr;
    return PdfFilePrinter(path);
}

void SystemPrintTarget::ReportFailure(QWidget* window, const QString& message) {
    QMessageBox box(QMessageBox::Warning, kTitle, message, QMessageBox::Ok, window);
    // Printer names and file names come from outside; none of it is markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::unique_ptr<QPrinter> PdfFilePrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

}  // namespace ui
