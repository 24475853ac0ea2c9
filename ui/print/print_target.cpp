#include "print_target.h"

#include "pdf_file.h"
#include "pdf_page.h"
#include "print_system.h"

#include <QPageSize>
#include <mutex>

namespace ui {

namespace {

using Clock = std::chrono::steady_clock;

PrintOutcome OfferPdfFile(const PrintDialogs& dialogs, const QImage& page) {
    const QString path = dialogs.pdfFileInstead();
    if (path.isEmpty()) return {PrintOutcome::kNotSent, {}};
    return SavePdfFile(path, PdfPage(page, QPageSize(QPageSize::A4)));
}

}  // namespace

// One print's conversation with the print system, shared by the window's
// thread and the threads that talk to the server.
struct SystemPrintTarget::Conversation {
    Conversation(QImage sheet, Answer answered, Clock::time_point deadline,
                 std::shared_ptr<std::atomic<bool>> targetGone)
        : page(std::move(sheet)),
          answer(std::move(answered)),
          gone(std::move(targetGone)),
          patience{deadline, [this] { return over || *gone; }} {}

    // Gives the answer, unless the print has had it already; true when it
    // did.
    bool Finish(const PrintOutcome& outcome) {
        if (over.exchange(true)) return false;
        answer(outcome);
        return true;
    }
    // The print system did not answer in time.
    void GiveUp() { Finish({PrintOutcome::kFailed, NoAnswer(Printer())}); }
    void Name(const QString& name) {
        const std::lock_guard lock(mutex);
        printer = name;
    }
    QString Printer() {
        const std::lock_guard lock(mutex);
        return printer;
    }

    // Used on the window's thread alone.
    const QImage page;
    const Answer answer;
    const std::shared_ptr<std::atomic<bool>> gone;
    // Set once the print has its answer or has been given up: the server's
    // threads stop, and what they bring is dropped.
    std::atomic<bool> over = false;
    const ServerPatience patience;

  private:
    // The printer's name, as soon as a server thread knows it.
    std::mutex mutex;
    QString printer;
};

SystemPrintTarget::SystemPrintTarget(PrintDialogs dialogs, PrintPatience patience)
    : dialogs_(std::move(dialogs)), patience_(patience) {}

SystemPrintTarget::~SystemPrintTarget() {
    *gone_ = true;
}

void SystemPrintTarget::Print(const QImage& page, Answer answer) {
    const auto conversation = std::make_shared<Conversation>(
        page, std::move(answer), Clock::now() + patience_.answer, gone_);
    conversation->Name(knownPrinter_);
    // The window's own bound: the server threads end near it too, but may be
    // held up where CUPS does not look at the time.
    tasks_.After(patience_.answer, [conversation] { conversation->GiveUp(); });
    tasks_.Run(
        [conversation] {
            return FindDefaultPrinter(conversation->patience, [&conversation](const QString& name) {
                conversation->Name(name);
            });
        },
        [this, conversation](const DefaultPrinter& printer) {
            if (conversation->over) return;
            switch (printer.found) {
                case DefaultPrinter::kFound:
                    knownPrinter_ = printer.name;
                    Submit(conversation, printer.name, PdfPage(conversation->page, printer.paper));
                    return;
                case DefaultPrinter::kNone:
                    // The user takes the time the file needs.
                    conversation->over = true;
                    conversation->answer(OfferPdfFile(dialogs_, conversation->page));
                    return;
                case DefaultPrinter::kNoAnswer:
                    conversation->GiveUp();
                    return;
            }
        });
}

void SystemPrintTarget::Submit(const std::shared_ptr<Conversation>& conversation,
                               const QString& queue, const QByteArray& document) {
    tasks_.Run([conversation, queue,
                document] { return SubmitToPrintSystem(queue, document, conversation->patience); },
               [this, conversation, queue](const Submission& submission) {
                   // Also a page that the print system took after the window gave
                   // up on it is not counted as taken.
                   const bool counted =
                       conversation->Finish(submission.outcome) && submission.outcome.accepted();
                   if (submission.job == 0) return;
                   if (!counted) {
                       Withdraw(queue, submission.job, conversation->answer);
                   } else if (submission.outcome.kind == PrintOutcome::kPrinted) {
                       Follow(queue, submission.job, conversation->answer);
                   }
               });
}

void SystemPrintTarget::Withdraw(const QString& queue, int job, const Answer& answer) {
    Afterwards(
        [queue, job](const ServerPatience& patience) { return WithdrawJob(queue, job, patience); },
        patience_.answer, answer);
}

void SystemPrintTarget::Follow(const QString& queue, int job, const Answer& answer) {
    Afterwards(
        [queue, job](const ServerPatience& patience) { return FollowJob(queue, job, patience); },
        patience_.jobEnd, answer);
}

void SystemPrintTarget::Afterwards(std::function<PrintOutcome(const ServerPatience&)> talk,
                                   std::chrono::milliseconds bound, const Answer& answer) {
    const ServerPatience patience{Clock::now() + bound, [gone = gone_] { return gone->load(); }};
    tasks_.Run([talk = std::move(talk), patience] { return talk(patience); },
               [answer](const PrintOutcome& news) {
                   if (news.late()) answer(news);
               });
}

void SystemPrintTarget::Tell(const PrintOutcome& outcome) {
    dialogs_.tell(outcome);
}

}  // namespace ui
