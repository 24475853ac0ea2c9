#pragma once

#include <QByteArray>
#include <QString>

#include "print_target.h"

namespace ui {

// Submits a PDF document to a queue of the print system (CUPS) and asks the
// print system what became of the job: taken (printed in its turn), waiting
// in a queue that is stopped or holds it, or refused, with the print system's
// own reason.
PrintOutcome SubmitToPrintSystem(const QString& queue, const QByteArray& document);

}  // namespace ui
