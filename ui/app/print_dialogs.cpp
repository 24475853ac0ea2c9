/*
 * Supplies the two callbacks through which a print talks to the user. The PDF offer blocks: a
 * question comes first, a file dialog follows only on Save, and the caller gets the chosen path,
 * or an empty string if the user backs out of either. The message about a page's outcome returns
 * at once and leaves its box open.
 */
#include "print_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "lesson/translation.h"

namespace ui {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Title() {
    return Text(lesson::Tr("印刷"));
}

bool UserWantsPdfFile(QWidget* window) {
    QMessageBox box(QMessageBox::Warning, Title(),
                    Text(lesson::Tr("既定のプリンターが見つかりません。\n"
                                    "印刷する代わりに、このページを PDF ファイルに保存できます。")),
                    QMessageBox::Save | QMessageBox::Cancel, window);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(Text(lesson::Tr("PDF に保存…")));
    box.button(QMessageBox::Cancel)->setText(Text(lesson::Tr("やめる")));
    // Escape or closing the box yields Cancel, so neither leads on to the file dialog.
    return box.exec() == QMessageBox::Save;
}

QString ChosenPdfPath(QWidget* window) {
    QFileDialog dialog(window, Text(lesson::Tr("PDF ファイルに保存")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Text(lesson::Tr("PDF ファイル (*.pdf)")));
    // A name typed without a suffix gets this one: "page" comes back as "page.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(documents.filePath(Text(lesson::Tr("印刷.pdf"))));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

QString PdfFileInstead(QWidget* window) {
    if (!UserWantsPdfFile(window)) return {};
    return ChosenPdfPath(window);
}

void Tell(QWidget* window, const PrintOutcome& outcome) {
    // A late outcome is shown as a warning whatever its kind.
    const bool failed = outcome.kind == PrintOutcome::kFailed || outcome.late();
    auto* box = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information, Title(),
                                outcome.message, QMessageBox::Ok, window);
    // Printer names and file names come from outside; none of it is markup.
    box->setTextFormat(Qt::PlainText);
    // The message waits for the student beside the window, which goes on
    // working: it may come long after the click, in the middle of a drag.
    box->setWindowModality(Qt::NonModal);
    // The box outlives this function, so it deletes itself once closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

}  // namespace

// Both callbacks keep the bare window pointer, so neither may be called after the window is gone.
PrintDialogs WindowPrintDialogs(QWidget* window) {
    return {.pdfFileInstead = [window] { return PdfFileInstead(window); },
            .tell = [window](const PrintOutcome& outcome) { Tell(window, outcome); }};
}

}  // namespace ui
