#include "pdf_file.h"

#include <QDir>
#include <QSaveFile>

namespace ui {

PrintOutcome SavePdfFile(const QString& path, const QByteArray& document) {
    QSaveFile file(path);
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.commit();
    if (saved) return {PrintOutcome::kPrinted, {}};
    return {PrintOutcome::kFailed, QString::fromUtf8("「%1」に PDF を保存できませんでした（%2）。")
                                       .arg(QDir::toNativeSeparators(path), file.errorString())};
}

}  // namespace ui
