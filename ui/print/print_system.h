#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <chrono>
#include <functional>

#include "print_target.h"

namespace ui {

// The print system's side of a print: blocking conversations with the CUPS
// server, made to run off the window's thread. Each gives up at its
// deadline, or soon after `stopped` says so, wherever it waits: CUPS's own
// timeouts wait minutes for a server that takes the connection and never
// answers.
struct ServerPatience {
    std::chrono::steady_clock::time_point deadline;
    std::function<bool()> stopped;
};

// The default printer and the sheet it prints on.
struct DefaultPrinter {
    enum Found { kFound, kNone, kNoAnswer };
    Found found;
    QString name;
    QPageSize paper;  // A4 where the printer names none
};

// Asks for the default printer: the user's own choice where there is one
// (PRINTER, LPDEST), else the print server's. `named` hears the
// name as soon as it is known, before the server has said more of it. No
// print server, or none that knows the printer, is kNone.
DefaultPrinter FindDefaultPrinter(const ServerPatience& patience,
                                  const std::function<void(const QString&)>& named);

// What became of a PDF document sent to a queue: taken (printed in its turn),
// waiting in a queue that is stopped or holds it, or refused, with the print
// system's own reason, or no answer in time. `job` is the job that holds the
// page, or may, where the print system has one: of a page taken, or of one
// whose server stopped answering once the job was made. The print system
// cancels the job of a page it refused itself.
struct Submission {
    PrintOutcome outcome;
    int job = 0;
};
Submission SubmitToPrintSystem(const QString& queue, const QByteArray& document,
                               const ServerPatience& patience);

// Cancels the job of a page that the window does not count as taken, which
// must not print: kNotSent once it will not, kMayStillPrint, with its
// message, where the print system cannot withdraw it.
PrintOutcome WithdrawJob(const QString& queue, int job, const ServerPatience& patience);

// Follows a job that the print system took until it ends: kLost, with the
// printer's reason, when it ends aborted, cancelled or stopped, or when the
// print system no longer knows it, as after a restart without its queue;
// kPrinted when it completes, and when the patience runs out first, since
// then nothing more is known. A server that does not answer meanwhile is
// asked again until then.
PrintOutcome FollowJob(const QString& queue, int job, const ServerPatience& patience);

// The message for a print server that did not answer in time: about the
// printer where its name is known, else about the print server, unnamed:
// reading its name may be what hangs. It asks the print system nothing.
QString NoAnswer(const QString& printer);

}  // namespace ui
