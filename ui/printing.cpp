// Printing the window with the student's name.

#include <QImage>

#include "focus_ring.h"
#include "main_window.h"

namespace ui {

namespace {

const QString kPromptTitle = QString::fromUtf8("印刷");
const QString kPromptMessage =
    QString::fromUtf8("名前を入力してください。\r\r名前を入力しないと印刷できません。");
const QString kNamePrefix = QString::fromUtf8("名前：");

// The name label is white on white so that it does not stand out on the
// screen; on paper the name is the point of the page.
constexpr canvas::Rgb kPaperInk = 0xFF000000;

// The client area as the page shows it: as on the screen, the name in black.
QImage PaperImage(MainWindow& window) {
    canvas::LabelItem& name = window.items().Label7;
    const canvas::Rgb screenInk = name.ForeColor;
    name.ForeColor = kPaperInk;
    QImage image(MainWindow::kClientSize, QImage::Format_RGB32);
    {
        const FocusMarksHidden offPaper(&window);
        window.render(&image, QPoint(), QRegion(window.clientRect()));
    }
    name.ForeColor = screenInk;
    return image;
}

}  // namespace

void MainWindow::Command6Click() {
    const QString name = namePrompt_(this, kPromptTitle, kPromptMessage);
    if (name.isEmpty()) return;

    // The name and the snapshot belong to a page that the print system took:
    // a print that fails leaves both as they were, so the canvas does not
    // keep the marks of a page nobody has.
    const std::string previousCaption = items_.Label7.Caption;
    items_.Label7.Caption = (kNamePrefix + name).toStdString();
    const PrintOutcome outcome = printTarget_->Print(this, PaperImage(*this));
    if (outcome.accepted()) {
        raster_.SnapshotBackground();
    } else {
        items_.Label7.Caption = previousCaption;
    }
    if (!outcome.message.isEmpty()) printTarget_->Tell(this, outcome);
}

}  // namespace ui
