/*
 * Sends a PDF to a CUPS queue in one blocking exchange and sorts the result into failed, waiting
 * or printed. SubmitToPrintSystem creates a job, streams the document into it and finishes it,
 * then asks for the job's state and, if that shows no trouble, the queue's. When sending fails,
 * the job already made is cancelled. The calls share CUPS's default connection and its last error,
 * so a reason has to be read before the next request replaces it.
 */
#include "print_system.h"

#include <cups/cups.h>

namespace ui {

namespace {

const char kJobTitle[] = "inscribed-angle";

QString Refused(const QString& queue, const QString& reason) {
    // Both values go in through one arg() call, so a queue name such as "a%2" stays as it is;
    // chained calls would put the reason inside it.
    return QString::fromUtf8(
               "「%1」に印刷できませんでした（%2）。\n"
               "プリンターを確かめてから、もう一度「印刷」を押してください。")
        .arg(queue, reason);
}

QString LastError() {
    return QString::fromUtf8(cupsLastErrorString());
}

// The job's state as the scheduler reports it after the submission, with the
// reasons it gives; IPP_JSTATE_PENDING when it does not answer.
struct JobState {
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    QString reasons;
};

JobState AskJobState(int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // cupsDoRequest frees the request, so only the response is deleted here. A null response is
    // accepted by the ipp calls below and leaves the state pending and the reasons empty.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    JobState found;
    if (ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
        found.state = static_cast<ipp_jstate_t>(ippGetInteger(state, 0));
    }
    if (ipp_attribute_t* reasons =
            ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD)) {
        for (int i = 0; i < ippGetCount(reasons); ++i) {
            if (!found.reasons.isEmpty()) found.reasons += QStringLiteral(", ");
            found.reasons += QString::fromUtf8(ippGetString(reasons, i, nullptr));
        }
    }
    ippDelete(response);
    return found;
}

// What the queue says of itself: whether it is stopped, and the reason its
// administrator gave for stopping or closing it.
struct QueueState {
    bool stopped = false;
    QString message;
};

QueueState AskQueueState(const QString& queue) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    // The full URI coding escapes characters in the queue name that would break the path: "%"
    // becomes "%25".
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QueueState found;
    if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
        found.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    }
    if (ipp_attribute_t* message =
            ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
        found.message = QString::fromUtf8(ippGetString(message, 0, nullptr));
    }
    ippDelete(response);
    return found;
}

// The print system's reason, with the one its administrator gave, if any.
QString WithQueueMessage(const QString& queue, const QString& reason) {
    // The caller has already read the reason, as this query sets CUPS's last error anew.
    const QString message = AskQueueState(queue).message;
    return message.isEmpty() ? reason : reason + QStringLiteral(" ") + message;
}

QString Waiting(const QString& queue, const QString& why) {
    return QString::fromUtf8(
               "「%1」が受け付けた印刷は、順番を待っています（%2）。\n"
               "プリンターが動き出すと印刷されます。")
        .arg(queue, why);
}

}  // namespace

PrintOutcome SubmitToPrintSystem(const QString& queue, const QByteArray& document) {
    const QByteArray name = queue.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), kJobTitle, 0, nullptr);
    if (job == 0)
        return {PrintOutcome::kFailed, Refused(queue, WithQueueMessage(queue, LastError()))};

    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, kJobTitle, CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.constData(),
                             static_cast<size_t>(document.size())) != HTTP_STATUS_CONTINUE) {
        // Read before the clean-up, whose calls change the last error. Finishing ends the open
        // request, so that the connection can carry the cancel.
        const QString reason = LastError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return {PrintOutcome::kFailed, Refused(queue, reason)};
    }
    // IPP's success codes run up to IPP_STATUS_OK_CONFLICTING; a higher one means the document
    // failed even though its bytes were sent.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_CONFLICTING) {
        const QString reason = LastError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return {PrintOutcome::kFailed, Refused(queue, reason)};
    }

    const JobState state = AskJobState(job);
    if (state.state == IPP_JSTATE_ABORTED || state.state == IPP_JSTATE_CANCELED) {
        return {PrintOutcome::kFailed, Refused(queue, state.reasons)};
    }
    if (state.state == IPP_JSTATE_HELD || state.state == IPP_JSTATE_STOPPED) {
        return {PrintOutcome::kWaiting, Waiting(queue, state.reasons)};
    }
    // A job in a stopped queue can still report itself as pending, so its own state is not enough
    // to tell that it has to wait.
    const QueueState queueState = AskQueueState(queue);
    if (queueState.stopped) {
        const QString why =
            queueState.message.isEmpty() ? QString::fromUtf8("止まっています") : queueState.message;
        return {PrintOutcome::kWaiting, Waiting(queue, why)};
    }
    // Printed here means taken, not yet on paper: a job still pending or processing ends up here,
    // as does one whose state queries got no answer.
    return {PrintOutcome::kPrinted, {}};
}

}  // namespace ui
