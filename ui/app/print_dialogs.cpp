#include "print_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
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

QString PdfFileInstead(QWidget* window) {
    if (!UserWantsPdfFile(window)) return {};
    return ChosenPdfPath(window);
}

void Tell(QWidget* window, const PrintOutcome& outcome) {
    const bool failed = outcome.kind == PrintOutcome::kFailed || outcome.late();
    auto* box = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information, kTitle,
                                outcome.message, QMessageBox::Ok, window);
    // Printer names and file names come from outside; none of it is markup.
    box->setTextFormat(Qt::PlainText);
    // The message waits for the student beside the window, which goes on
    // working: it may come long after the click, in the middle of a drag.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

}  // namespace

PrintDialogs WindowPrintDialogs(QWidget* window) {
    return {.pdfFileInstead = [window] { return PdfFileInstead(window); },
            .tell = [window](const PrintOutcome& outcome) { Tell(window, outcome); }};
}

}  // namespace ui
