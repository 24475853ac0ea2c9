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
// (PRINTER, LPDEST, lpoptions), else the print server's. `named` hears the
// name as soon as it is known, before the server has said more of it. No
// print server, or none that knows the printer, is kNone.
DefaultPrinter FindDefaultPrinter(const ServerPatience& patience,
                                  const std::function<void(const QString&)>& named);

// What became of a PDF document sent to a queue: taken (printed in its turn),
// waiting in a queue that is stopped or holds it, or refused, with the print
// system's own reason. `job` is the job to follow where the page was taken
// to print now, else 0.
struct Submission {
    PrintOutcome outcome;
    int job = 0;
};
Submission SubmitToPrintSystem(const QString& queue, const QByteArray& document,
                               const ServerPatience& patience);

// Follows a job that the print system took until it ends: kLost, with the
// printer's reason, when it ends aborted, cancelled or stopped; kPrinted when
// it completes, and when the patience runs out or the server stops answering
// first, since then nothing more is known.
PrintOutcome FollowJob(const QString& queue, int job, const ServerPatience& patience);

// The message for a print server that did not answer in time: about the
// printer where its name is known, else about the server.
QString NoAnswer(const QString& printer);

}  // namespace ui
