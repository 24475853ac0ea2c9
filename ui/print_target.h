#pragma once

#include <QPrinter>
#include <QString>
#include <memory>

class QWidget;

namespace ui {

// Where the print button's page goes. The window asks for a printer once per
// print and tells the target when the page did not come out.
class PrintTarget {
  public:
    virtual ~PrintTarget() = default;

    // A printer ready to take the page, or null when there is nowhere to
    // print and the user chose not to save the page either.
    virtual std::unique_ptr<QPrinter> OpenPrinter(QWidget* window) = 0;
    virtual void ReportFailure(QWidget* window, const QString& message) = 0;
};

// The system's default printer, used without a print dialog. Where no printer
// is set up, the user is offered to save the page as a PDF file instead.
class SystemPrintTarget : public PrintTarget {
  public:
    std::unique_ptr<QPrinter> OpenPrinter(QWidget* window) override;
    void ReportFailure(QWidget* window, const QString& message) override;
};

// A printer that writes its pages into a PDF file.
std::unique_ptr<QPrinter> PdfFilePrinter(const QString& path);

}  // namespace ui
