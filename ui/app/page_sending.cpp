// Printing the window with the student's name: the prompt and the page as
// the window's logic asks for them.

#include <QImage>

#include "main_window.h"
#include "ui/panel/focus_ring.h"

namespace ui {

namespace {

// The name label is white on white so that it does not stand out on the
// screen; on paper the name is the point of the page.
constexpr canvas::Rgb kPaperInk = 0xFF000000;

// The client area as the page shows it: as on the screen, the name in black.
QImage PaperImage(MainWindow& window, canvas::LabelItem& name) {
    const canvas::Rgb screenInk = name.foreColour;
    name.foreColour = kPaperInk;
    QImage image(MainWindow::kClientSize, QImage::Format_RGB32);
    {
        const FocusMarksHidden offPaper(&window);
        window.render(&image, QPoint(), QRegion(window.clientRect()));
    }
    name.foreColour = screenInk;
    return image;
}

}  // namespace

std::string MainWindow::PromptName(const std::string& title, const std::string& message) {
    return namePrompt_(this, QString::fromStdString(title), QString::fromStdString(message))
        .toStdString();
}

void MainWindow::SendPage() {
    setCursor(Qt::BusyCursor);
    printTarget_->Print(
        PaperImage(*this, lesson_.items().nameLabel), [this](const PrintOutcome& outcome) {
            // A target may answer before Print returns: the lesson hears of it
            // once the call that sent the page is over.
            QMetaObject::invokeMethod(
                this, [this, outcome] { PrintAnswered(outcome); }, Qt::QueuedConnection);
        });
}

void MainWindow::PrintAnswered(const PrintOutcome& outcome) {
    if (closed_) return;
    // A page lost after it was taken leaves the lesson as the taking left it.
    if (outcome.kind != PrintOutcome::kLost) {
        unsetCursor();
        Run([this, &outcome] {
            outcome.accepted() ? lesson_.PrintTaken() : lesson_.PrintRefused();
        });
    }
    if (!outcome.message.isEmpty()) printTarget_->Tell(outcome);
}

}  // namespace ui
