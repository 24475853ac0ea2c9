// Printing the window with the student's name: the prompt and the page as
// the window's logic asks for them.

#include <QImage>

#include "main_window.h"
#include "ui/panel/focus_ring.h"

namespace ui {

namespace {

// The client area as the page shows it: as on the screen, without the
// keyboard's marks.
QImage PaperImage(MainWindow& window) {
    QImage image(MainWindow::kClientSize, QImage::Format_RGB32);
    const FocusMarksHidden offPaper(&window);
    window.render(&image, QPoint(), QRegion(window.clientRect()));
    return image;
}

}  // namespace

void MainWindow::AskName(const std::string& title, const std::string& message) {
    namePrompt_(this, QString::fromStdString(title), QString::fromStdString(message),
                [this](const std::optional<QString>& name) {
                    // A prompt may answer before it returns: the lesson hears
                    // of it once the call that asked is over.
                    QMetaObject::invokeMethod(
                        this,
                        [this, name] {
                            Run([this, &name] {
                                name ? lesson_.NameGiven(name->toStdString())
                                     : lesson_.NameCancelled();
                            });
                        },
                        Qt::QueuedConnection);
                });
}

void MainWindow::SendPage() {
    setCursor(Qt::BusyCursor);
    printTarget_->Print(PaperImage(*this), [this](const PrintOutcome& outcome) {
        // A target may answer before Print returns: the lesson hears of it
        // once the call that sent the page is over.
        QMetaObject::invokeMethod(
            this, [this, outcome] { PrintAnswered(outcome); }, Qt::QueuedConnection);
    });
}

void MainWindow::PrintAnswered(const PrintOutcome& outcome) {
    if (closed_) return;
    // News of a page after its answer leaves the lesson as the answer left it.
    if (!outcome.late()) {
        unsetCursor();
        Run([this, &outcome] {
            outcome.accepted() ? lesson_.PrintTaken() : lesson_.PrintRefused();
        });
    }
    if (!outcome.message.isEmpty()) printTarget_->Tell(outcome);
}

}  // namespace ui
