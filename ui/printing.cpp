// Printing the window with the student's name: the prompt and the page as
// the window's logic asks for them.

#include <QImage>

#include "focus_ring.h"
#include "main_window.h"

namespace ui {

namespace {

// The name label is white on white so that it does not stand out on the
// screen; on paper the name is the point of the page.
constexpr canvas::Rgb kPaperInk = 0xFF000000;

// The client area as the page shows it: as on the screen, the name in black.
QImage PaperImage(MainWindow& window, canvas::LabelItem& name) {
    const canvas::Rgb screenInk = name.foreColor;
    name.foreColor = kPaperInk;
    QImage image(MainWindow::kClientSize, QImage::Format_RGB32);
    {
        const FocusMarksHidden offPaper(&window);
        window.render(&image, QPoint(), QRegion(window.clientRect()));
    }
    name.foreColor = screenInk;
    return image;
}

}  // namespace

std::string MainWindow::PromptName(const std::string& title, const std::string& message) {
    return namePrompt_(this, QString::fromStdString(title), QString::fromStdString(message))
        .toStdString();
}

bool MainWindow::PrintPage() {
    lastPrint_ = printTarget_->Print(this, PaperImage(*this, logic_.items().nameLabel));
    return lastPrint_->accepted();
}

void MainWindow::TellPrintOutcome() {
    if (lastPrint_ && !lastPrint_->message.isEmpty()) printTarget_->Tell(this, *lastPrint_);
    lastPrint_.reset();
}

}  // namespace ui
