/*
 * Saves a finished PDF through QSaveFile and turns a failed step into a kFailed outcome with the
 * file's own error text.
 */
#include "pdf_file.h"

#include <QDir>
#include <QSaveFile>

#include "lesson/translation.h"

namespace ui {

PrintOutcome SavePdfFile(const QString& path, const QByteArray& document) {
    QSaveFile file(path);
    // commit() runs only after a full write; without it the temporary file is discarded.
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.commit();
    if (saved) return {PrintOutcome::kPrinted, {}};
    return {PrintOutcome::kFailed,
            QString::fromStdString(lesson::Tr("「%1」に PDF を保存できませんでした（%2）。"))
                .arg(QDir::toNativeSeparators(path), file.errorString())};
}

}  // namespace ui
