#pragma once

#include <QPageSize>
#include <QStringList>
#include <utility>

#include "ui/print/pdf_file.h"
#include "ui/print/pdf_page.h"
#include "ui/print/print_target.h"

// Saves into one PDF file, as the system's target does once the user chose
// it, or has nowhere to print when given no path. Keeps what the window told
// the user instead of showing it.
class PdfFileTarget : public ui::PrintTarget {
  public:
    explicit PdfFileTarget(QString path) : path_(std::move(path)) {}

    void Print(const QImage& page, Answer answer) override {
        ++opened;
        if (path_.isEmpty()) {
            answer({ui::PrintOutcome::kNotSent, {}});
            return;
        }
        answer(ui::SavePdfFile(path_, ui::PdfPage(page, QPageSize(QPageSize::A4))));
    }
    void Tell(const ui::PrintOutcome& outcome) override { told << outcome.message; }

    int opened = 0;
    QStringList told;

  private:
    QString path_;
};
