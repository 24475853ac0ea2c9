#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "background_tasks.h"

namespace ui {

struct ServerPatience;

// What became of a page sent to print. Only a page that the print system
// took (printed, or waiting in a stopped queue) or a PDF file that was
// written completely counts; the message says what the user must know. News
// may follow the answer: a page that the print system took may still be
// lost, when its job ends without printing, and a page that the print system
// took only after the window had given up on it may still print, when it
// cannot be withdrawn.
struct PrintOutcome {
    enum Kind { kPrinted, kWaiting, kFailed, kNotSent, kLost, kMayStillPrint };
    Kind kind;
    QString message;  // empty for kPrinted and kNotSent

    bool accepted() const { return kind == kPrinted || kind == kWaiting; }
    // News after the answer, which leaves the lesson as the answer left it.
    bool late() const { return kind == kLost || kind == kMayStillPrint; }
};

// Where the print button's page goes. The window asks once per print.
class PrintTarget {
  public:
    // What became of the page, on the window's thread: once for the page,
    // and once more with news of it afterwards (PrintOutcome::late).
    using Answer = std::function<void(const PrintOutcome&)>;

    virtual ~PrintTarget() = default;

    // Sends the page, the window's image, on one landscape sheet. The answer
    // may come before this returns or long after; a target that is destroyed
    // answers no more.
    virtual void Print(const QImage& page, Answer answer) = 0;
    // Shows the outcome's message to the user.
    virtual void Tell(const PrintOutcome& outcome) = 0;
};

// What the system's target asks of the user, on the window's thread. The
// print system shows nothing itself: the window's dialogs answer
// (ui/app/print_dialogs.h).
struct PrintDialogs {
    // Where no printer is set up: the file to save the page in as a PDF
    // instead, or the empty text when the user wants none.
    std::function<QString()> pdfFileInstead;
    // Shows an outcome's message.
    std::function<void(const PrintOutcome&)> tell;
};

// How long the system's target waits: for the print system to take or
// refuse a page, and then for the job it took to end.
struct PrintPatience {
    std::chrono::milliseconds answer = std::chrono::seconds(15);
    std::chrono::milliseconds jobEnd = std::chrono::minutes(2);
};

// The system's default printer, used without a print dialog. The
// conversation with the print system runs off the window's thread, so a
// print server that does not answer holds up nothing but the print. Where no
// printer is set up, the user is offered to save the page as a PDF file
// instead.
class SystemPrintTarget : public PrintTarget {
  public:
    explicit SystemPrintTarget(PrintDialogs dialogs, PrintPatience patience = {});
    ~SystemPrintTarget() override;
    SystemPrintTarget(const SystemPrintTarget&) = delete;
    SystemPrintTarget& operator=(const SystemPrintTarget&) = delete;

    void Print(const QImage& page, Answer answer) override;
    void Tell(const PrintOutcome& outcome) override;

  private:
    struct Conversation;

    void Submit(const std::shared_ptr<Conversation>& conversation, const QString& queue,
                const QByteArray& document);
    // A job that the window does not count as taken must not print.
    void Withdraw(const QString& queue, int job, const Answer& answer);
    void Follow(const QString& queue, int job, const Answer& answer);
    // Talks with the print system about a job after the page's answer, for
    // at most `bound` or until the target goes, and passes on its news.
    void Afterwards(std::function<PrintOutcome(const ServerPatience&)> talk,
                    std::chrono::milliseconds bound, const Answer& answer);

    const PrintDialogs dialogs_;
    const PrintPatience patience_;
    // The printer found last, for a server that later cannot name it.
    QString knownPrinter_;
    // Set once the target goes: every conversation still under way stops.
    const std::shared_ptr<std::atomic<bool>> gone_ = std::make_shared<std::atomic<bool>>(false);
    BackgroundTasks tasks_;
};

}  // namespace ui
