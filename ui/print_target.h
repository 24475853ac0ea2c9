#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace ui {

// What became of a page sent to print. Only a page that the print system
// took (printed, or waiting in a stopped queue) or a PDF file that was
// written completely counts; the message says what the user must know.
struct PrintOutcome {
    enum Kind { kPrinted, kWaiting, kFailed, kNotSent };
    Kind kind;
    QString message;  // empty for kPrinted and kNotSent

    bool accepted() const { return kind == kPrinted || kind == kWaiting; }
};

// Where the print button's page goes. The window asks once per print.
class PrintTarget {
  public:
    virtual ~PrintTarget() = default;

    // Sends the page, the window's image, on one landscape sheet.
    virtual PrintOutcome Print(QWidget* window, const QImage& page) = 0;
    // Shows the outcome's message to the user.
    virtual void Tell(QWidget* window, const PrintOutcome& outcome) = 0;
};

// The system's default printer, used without a print dialog. Where no printer
// is set up, the user is offered to save the page as a PDF file instead.
class SystemPrintTarget : public PrintTarget {
  public:
    PrintOutcome Print(QWidget* window, const QImage& page) override;
    void Tell(QWidget* window, const PrintOutcome& outcome) override;
};

}  // namespace ui
