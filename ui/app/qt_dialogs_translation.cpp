/*
 * Builds the catalogue name from the language, "qtbase_ja" for "ja", and installs the translator
 * only if it loads; otherwise Qt's texts stay as they were.
 */
#include "qt_dialogs_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

void InstallQtDialogsTranslation(QTranslator& translator, std::string_view language) {
    const QString name =
        QStringLiteral("qtbase_") +
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    if (translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

}  // namespace ui
