#pragma once

#include "ui/print/print_target.h"

class QWidget;

namespace ui {

// The print's dialogs over the window: where no printer is set up, the offer
// to save the page as a PDF file and the file dialog that chooses it; and
// the message of what became of a page.
PrintDialogs WindowPrintDialogs(QWidget* window);

}  // namespace ui
