#pragma once

#include <QByteArray>
#include <QString>

#include "print_target.h"

namespace ui {

// Writes the document into the file as a whole or not at all: it goes into a
// temporary file beside it, which replaces the file only once complete, so
// an existing file survives a full disk or any other failure.
PrintOutcome SavePdfFile(const QString& path, const QByteArray& document);

}  // namespace ui
