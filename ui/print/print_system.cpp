#include "print_system.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <thread>

#include "lesson/translation.h"

namespace ui {

namespace {

using Clock = std::chrono::steady_clock;

const char kJobTitle[] = "inscribed-angle";
// How often a wait for the server looks at the patience.
constexpr double kTickSeconds = 0.1;
// How often a job that is followed is asked after.
constexpr auto kFollowInterval = std::chrono::milliseconds(500);

bool OutOfPatience(const ServerPatience& patience) {
    return Clock::now() >= patience.deadline || patience.stopped();
}

// A connection of the conversation's own to the print server: every wait on
// it gives up at the patience's end.
class ServerConnection {
  public:
    explicit ServerConnection(const ServerPatience& patience) : patience_(patience) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(patience.deadline - Clock::now());
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             static_cast<int>(std::max<std::int64_t>(left.count(), 1)), nullptr);
        if (http_ != nullptr)
            httpSetTimeout(http_, kTickSeconds, &ServerConnection::KeepWaiting, this);
    }
    ~ServerConnection() {
        if (http_ != nullptr) httpClose(http_);
    }
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Null where no print server took the connection.
    http_t* http() const { return http_; }
    // Whether the conversation ran out of patience, as against a server that
    // answered, or none that was there.
    bool ranOut() const { return gaveUp_ || OutOfPatience(patience_); }

  private:
    static int KeepWaiting(http_t*, void* connection) {
        auto* self = static_cast<ServerConnection*>(connection);
        if (!OutOfPatience(self->patience_)) return 1;
        self->gaveUp_ = true;
        return 0;
    }

    const ServerPatience& patience_;
    http_t* http_ = nullptr;
    bool gaveUp_ = false;
};

QString LastError() {
    return QString::fromUtf8(cupsLastErrorString());
}

QString Refused(const QString& queue, const QString& reason) {
    return QString::fromStdString(
               lesson::Tr("「%1」に印刷できませんでした（%2）。\n"
                          "プリンターを確かめてから、もう一度「印刷」を押してください。"))
        .arg(queue, reason);
}

QString Waiting(const QString& queue, const QString& why) {
    return QString::fromStdString(
               lesson::Tr("「%1」が受け付けた印刷は、順番を待っています（%2）。\n"
                          "プリンターが動き出すと印刷されます。"))
        .arg(queue, why);
}

QString Lost(const QString& queue, const QString& why) {
    return QString::fromStdString(
               lesson::Tr("「%1」が受け付けた印刷は、印刷されずに終わりました（%2）。\n"
                          "プリンターを確かめてから、もう一度「印刷」を押してください。"))
        .arg(queue, why);
}

QString MayStillPrint(const QString& queue) {
    return QString::fromStdString(
               lesson::Tr("「%1」は、答えなかったこのページを、あとから受け付けました。"
                          "取り消せなかったので、印刷されるかもしれません。\n"
                          "もう一度「印刷」を押す前に、プリンターを確かめてください。"))
        .arg(queue);
}

// The texts of a keyword or text attribute, joined.
QString Texts(ipp_t* response, const char* name, ipp_tag_t tag) {
    QString joined;
    if (ipp_attribute_t* found = ippFindAttribute(response, name, tag)) {
        for (int i = 0; i < ippGetCount(found); ++i) {
            if (!joined.isEmpty()) joined += QStringLiteral(", ");
            joined += QString::fromUtf8(ippGetString(found, i, nullptr));
        }
    }
    return joined;
}

// Get-Printer-Attributes for the queue; the response, or null where the
// server gave none.
ipp_t* AskPrinter(http_t* http, const QString& queue, std::initializer_list<const char*> wanted) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(wanted.size()), nullptr, wanted.begin());
    return cupsDoRequest(http, request, "/");
}

// The sheet the printer prints on by default.
QPageSize DefaultPaper(ipp_t* printer) {
    const QByteArray media = Texts(printer, "media-default", IPP_TAG_KEYWORD).toUtf8();
    const pwg_media_t* size = media.isEmpty() ? nullptr : pwgMediaForPWG(media.constData());
    if (size == nullptr) return QPageSize(QPageSize::A4);
    return QPageSize(QSizeF(size->width / 100.0, size->length / 100.0), QPageSize::Millimeter);
}

// The job's state as the scheduler reports it, with its reasons and the
// printer's message about it.
struct JobState {
    bool answered = false;
    // The server answered that it has no such job.
    bool unknown = false;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    QString reasons;
    QString printerMessage;

    // The printer's message, then the print system's reasons.
    QString why() const {
        if (printerMessage.isEmpty()) return reasons;
        return reasons.isEmpty() ? printerMessage : printerMessage + QStringLiteral("; ") + reasons;
    }
};

JobState AskJobState(http_t* http, int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ipp_t* response = cupsDoRequest(http, request, "/");
    JobState found;
    found.unknown = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    if (ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
        found.answered = true;
        found.state = static_cast<ipp_jstate_t>(ippGetInteger(state, 0));
    }
    found.reasons = Texts(response, "job-state-reasons", IPP_TAG_KEYWORD);
    found.printerMessage = Texts(response, "job-printer-state-message", IPP_TAG_TEXT);
    ippDelete(response);
    return found;
}

bool Ended(ipp_jstate_t state) {
    return state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED ||
           state == IPP_JSTATE_STOPPED;
}

// What the queue says of itself: whether it is stopped, and the reason its
// administrator gave for stopping or closing it.
struct QueueState {
    bool stopped = false;
    QString message;
};

QueueState AskQueueState(http_t* http, const QString& queue) {
    ipp_t* response = AskPrinter(http, queue, {"printer-state", "printer-state-message"});
    QueueState found;
    if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
        found.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    }
    found.message = Texts(response, "printer-state-message", IPP_TAG_TEXT);
    ippDelete(response);
    return found;
}

// The print system's reason, with the one its administrator gave, if any.
QString WithQueueMessage(http_t* http, const QString& queue, const QString& reason) {
    const QString message = AskQueueState(http, queue).message;
    return message.isEmpty() ? reason : reason + QStringLiteral(" ") + message;
}

PrintOutcome Failed(const ServerConnection& server, const QString& queue, const QString& reason) {
    if (server.ranOut()) return {PrintOutcome::kFailed, NoAnswer(queue)};
    return {PrintOutcome::kFailed, Refused(queue, reason)};
}

// The outcome of a job that the print system took, as it stands now.
Submission Taken(http_t* http, const QString& queue, int job) {
    const JobState state = AskJobState(http, job);
    if (state.state == IPP_JSTATE_ABORTED || state.state == IPP_JSTATE_CANCELED) {
        return {{PrintOutcome::kFailed, Refused(queue, state.reasons)}};
    }
    if (state.state == IPP_JSTATE_HELD || state.state == IPP_JSTATE_STOPPED) {
        return {{PrintOutcome::kWaiting, Waiting(queue, state.reasons)}, job};
    }
    const QueueState queueState = AskQueueState(http, queue);
    if (queueState.stopped) {
        const QString why = queueState.message.isEmpty()
                                ? QString::fromStdString(lesson::Tr("止まっています"))
                                : queueState.message;
        return {{PrintOutcome::kWaiting, Waiting(queue, why)}, job};
    }
    return {{PrintOutcome::kPrinted, {}}, job};
}

// Sleeps for the interval, or less where the patience ends first.
void Rest(std::chrono::milliseconds interval, const ServerPatience& patience) {
    const Clock::time_point until = std::min(Clock::now() + interval, patience.deadline);
    while (Clock::now() < until && !patience.stopped())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

DefaultPrinter FindDefaultPrinter(const ServerPatience& patience,
                                  const std::function<void(const QString&)>& named) {
    const ServerConnection server(patience);
    const auto missing = [&server] {
        return DefaultPrinter{server.ranOut() ? DefaultPrinter::kNoAnswer : DefaultPrinter::kNone,
                              {},
                              QPageSize(QPageSize::A4)};
    };
    if (server.http() == nullptr) return missing();
    const char* chosen = cupsGetDefault2(server.http());
    if (chosen == nullptr) return missing();
    const QString name = QString::fromUtf8(chosen);
    named(name);
    ipp_t* printer = AskPrinter(server.http(), name, {"media-default"});
    const bool known = cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
    const QPageSize paper = DefaultPaper(printer);
    ippDelete(printer);
    if (!known || server.ranOut()) return missing();
    return {DefaultPrinter::kFound, name, paper};
}

Submission SubmitToPrintSystem(const QString& queue, const QByteArray& document,
                               const ServerPatience& patience) {
    const ServerConnection server(patience);
    if (server.http() == nullptr) return {Failed(server, queue, LastError())};
    http_t* http = server.http();
    const QByteArray name = queue.toUtf8();
    const int job = cupsCreateJob(http, name.constData(), kJobTitle, 0, nullptr);
    if (job == 0) {
        if (server.ranOut()) return {Failed(server, queue, {})};
        return {Failed(server, queue, WithQueueMessage(http, queue, LastError()))};
    }
    // Given up on: the page is not sent. The job made for it is left to be
    // withdrawn on a connection that has patience left.
    if (server.ranOut()) return {Failed(server, queue, {}), job};

    const bool sent =
        cupsStartDocument(http, name.constData(), job, kJobTitle, CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(http, document.constData(), static_cast<size_t>(document.size())) ==
            HTTP_STATUS_CONTINUE;
    const QString sendError = sent ? QString() : LastError();
    const bool finished = cupsFinishDocument(http, name.constData()) <= IPP_STATUS_OK_CONFLICTING;
    // The page is the print system's now, whether or not the server goes
    // on answering.
    if (sent && finished) return Taken(http, queue, job);
    // A server that stopped answering may hold the page whole.
    if (server.ranOut()) return {Failed(server, queue, {}), job};
    const QString reason = sent ? LastError() : sendError;
    cupsCancelJob2(http, name.constData(), job, 0);
    return {Failed(server, queue, reason)};
}

PrintOutcome WithdrawJob(const QString& queue, int job, const ServerPatience& patience) {
    const ServerConnection server(patience);
    if (server.http() != nullptr) {
        if (cupsCancelJob2(server.http(), queue.toUtf8().constData(), job, 0) <=
            IPP_STATUS_OK_CONFLICTING)
            return {PrintOutcome::kNotSent, {}};
        // A job that ended without printing, or that the server no longer
        // has, prints nothing either.
        const JobState state = AskJobState(server.http(), job);
        if (state.unknown || (state.answered && (state.state == IPP_JSTATE_CANCELED ||
                                                 state.state == IPP_JSTATE_ABORTED)))
            return {PrintOutcome::kNotSent, {}};
    }
    return {PrintOutcome::kMayStillPrint, MayStillPrint(queue)};
}

PrintOutcome FollowJob(const QString& queue, int job, const ServerPatience& patience) {
    // A server that went away, restarted say, is asked again on a connection
    // of its own once it is back.
    std::optional<ServerConnection> server;
    while (!OutOfPatience(patience)) {
        if (!server) server.emplace(patience);
        const JobState state =
            server->http() != nullptr ? AskJobState(server->http(), job) : JobState{};
        if (state.unknown)
            return {PrintOutcome::kLost,
                    Lost(queue,
                         QString::fromStdString(lesson::Tr("印刷システムにこの印刷がありません")))};
        if (state.answered && state.state == IPP_JSTATE_COMPLETED) break;
        if (state.answered && Ended(state.state))
            return {PrintOutcome::kLost, Lost(queue, state.why())};
        if (!state.answered) server.reset();
        Rest(kFollowInterval, patience);
    }
    return {PrintOutcome::kPrinted, {}};
}

QString NoAnswer(const QString& printer) {
    const QString what = printer.isEmpty()
                             ? QString::fromStdString(lesson::Tr("印刷サーバー"))
                             : QString::fromStdString(lesson::Tr("「%1」")).arg(printer);
    return QString::fromStdString(
               lesson::Tr("%1が答えません。このページは印刷されていません。\n"
                          "プリンターを確かめてから、もう一度「印刷」を押してください。"))
        .arg(what);
}

}  // namespace ui
