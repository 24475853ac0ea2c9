// The print button against a real print system: a private CUPS scheduler
// whose queues take the page, refuse it, hold it while stopped, or lose it
// after taking it, and which is stopped for a while to play a server that
// does not answer (started by print_system_test.sh), and a small tmpfs that
// the test fills up. Only a page the print system took may change the name
// label and the background.
#include <cups/cups.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "tests/ui/answer_holding_relay.h"
#include "tests/ui/pdf_file_target.h"
#include "tests/ui/printed_page.h"
#include "tests/ui/window_session.h"
#include "ui/app/print_dialogs.h"
#include "ui/print/pdf_page.h"
#include "ui/print/print_system.h"
#include "ui/print/print_target.h"

using namespace panel_widgets;

class PrintSystemTest : public QObject {
    Q_OBJECT

  private slots:
    void printCountsOnlyWhatThePrintSystemTook_data();
    void printCountsOnlyWhatThePrintSystemTook();
    void silentServerLeavesTheWindowAnswering();
    void hungHomeFolderLeavesTheWindowAnswering();
    void pageTakenAfterTheWindowGaveUpIsWithdrawn_data();
    void pageTakenAfterTheWindowGaveUpIsWithdrawn();
    void pageLostAfterItWasTakenIsTold();
    void jobThePrintSystemForgetsIsTold();
    void followingAJobEndsWithItsPatience();
    void failedSaveKeepsTheOldPdf_data();
    void failedSaveKeepsTheOldPdf();
};

namespace {

const QString kPrefix = QString::fromUtf8("名前：");

// The system's target as the window uses it, keeping what it would tell the
// user instead of showing it.
class RecordingSystemTarget : public ui::SystemPrintTarget {
  public:
    explicit RecordingSystemTarget(QWidget* window, ui::PrintPatience patience = {})
        : ui::SystemPrintTarget(ui::WindowPrintDialogs(window), patience) {}
    void Tell(const ui::PrintOutcome& outcome) override { told << outcome.message; }
    QStringList told;
};

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
  public:
    PaintCounter(QWidget* widget, int& paints) : paints_(paints) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

  private:
    int& paints_;
};

// The window with a memo stroke, so that the raster differs from its
// background until a print takes the snapshot.
class PrintingWindow : public WindowSession {
  public:
    PrintingWindow() {
        scribble(600);
        ui::MainWindowTestAccess::SetNamePrompt(
            window,
            [](QWidget*, const QString&, const QString&) { return QStringLiteral("Taro"); });
    }

    void scribble(float y) {
        Button(window, "memoButton")->click();
        ui::MainWindowTestAccess::Drag(window, {20, y}, {300, y});
        Button(window, "memoButton")->click();
    }

    // Clicks the print button; returns whether the name and the snapshot
    // were taken, failing the test where only one of them was.
    bool print() {
        const std::vector<canvas::Rgb> raster = canvas_test::Pixels(window.raster());
        const std::vector<canvas::Rgb> background =
            canvas_test::Pixels(window.raster().background());
        click(Button(window, "printButton"));
        if (!awaitPrint()) QTest::qFail("the print system never answered", __FILE__, __LINE__);
        const bool named = window.items().nameLabel.caption == (kPrefix + "Taro").toStdString();
        const std::vector<canvas::Rgb> now = canvas_test::Pixels(window.raster().background());
        const bool snapshot = now == raster;
        if (named != snapshot || (!snapshot && now != background)) {
            QTest::qFail("the name label and the background disagree", __FILE__, __LINE__);
        }
        return named;
    }

    // Prints through the system's target, which keeps what it would tell.
    RecordingSystemTarget& printThroughTheSystem(ui::PrintPatience patience = {}) {
        auto owned = std::make_unique<RecordingSystemTarget>(&window, patience);
        RecordingSystemTarget& target = *owned;
        ui::MainWindowTestAccess::SetPrintTarget(window, std::move(owned));
        return target;
    }

    // Whether a key moves P and the drawing area paints it within 1 s.
    bool answersAKey() {
        int paints = 0;
        PaintCounter counter(surface(), paints);
        surface()->setFocus();
        QTest::keyClick(surface(), Qt::Key_P);
        const double angle = state().angleP;
        QTest::keyClick(surface(), Qt::Key_Right);
        return state().angleP > angle && QTest::qWaitFor([&paints] { return paints > 0; }, 1000);
    }
};

// A stopped process, going on again however the scope ends.
struct ResumedAtEnd {
    pid_t process;
    ~ResumedAtEnd() { kill(process, SIGCONT); }
};

// The jobs a queue has, finished or not, newest last.
std::vector<int> JobsOn(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(jobs[i].id);
    cupsFreeJobs(count, jobs);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The state of a job of the queue, or 0 where the scheduler has no such job.
int StateOf(const QString& queue, int job) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    int state = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == job) state = jobs[i].state;
    }
    cupsFreeJobs(count, jobs);
    return state;
}

// An environment variable set for a scope, as it was again however the
// scope ends.
class VariableSet {
  public:
    VariableSet(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~VariableSet() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
    VariableSet(const VariableSet&) = delete;
    VariableSet& operator=(const VariableSet&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A file of the home folder that never opens, as on a network share that
// stopped answering: a named pipe with no writer. It lets go of whoever
// waits for it however the scope ends.
class HungFile {
  public:
    explicit HungFile(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = mkfifo(path_.constData(), 0600) == 0;
    }
    ~HungFile() {
        // Opening the other end lets a reader's open return, and the reader
        // then finds the file empty; with nobody waiting it fails at once.
        const int writer = open(path_.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    HungFile(const HungFile&) = delete;
    HungFile& operator=(const HungFile&) = delete;

    bool made() const { return made_; }

  private:
    QByteArray path_;
    bool made_ = false;
};

// Writes into the folder until its file system has no room left.
void FillUp(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Ever smaller blocks, down to single bytes, leave no room at all.
    for (const qsizetype size : {64 * 1024, 4 * 1024, 1}) {
        const QByteArray block(size, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
}

// The small tmpfs the script mounted for this run, or empty where there is
// none (not root).
QString SmallTmpfs() {
    return qEnvironmentVariable("SMALL_TMPFS");
}

}  // namespace

void PrintSystemTest::printCountsOnlyWhatThePrintSystemTook_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("temporaryFolderFull");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("told");  // part of the message; empty: no message
    QTest::newRow("queue takes the job")
        << "accepting" << false << int(ui::PrintOutcome::kPrinted) << QString();
    QTest::newRow("queue rejects jobs")
        << "rejecting" << false << int(ui::PrintOutcome::kFailed) << "closed for the test";
    QTest::newRow("queue stopped")
        << "stopped" << false << int(ui::PrintOutcome::kWaiting) << "paper jam in the test";
    QTest::newRow("temporary folder full")
        << "stopped" << true << int(ui::PrintOutcome::kWaiting) << "paper jam in the test";
}

void PrintSystemTest::printCountsOnlyWhatThePrintSystemTook() {
    QFETCH(QString, queue);
    QFETCH(bool, temporaryFolderFull);
    QFETCH(int, kind);
    QFETCH(QString, told);
    QVERIFY2(!qEnvironmentVariableIsEmpty("CUPS_SERVER"), "run by print_system_test.sh");
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    if (temporaryFolderFull) {
        if (SmallTmpfs().isEmpty()) QSKIP("a full tmpfs needs root");
        FillUp(SmallTmpfs());
        qputenv("TMPDIR", SmallTmpfs().toLocal8Bit());
    }
    qputenv("PRINTER", queue.toUtf8());
    PrintingWindow session;
    RecordingSystemTarget& target = session.printThroughTheSystem();
    const std::vector<int> before = JobsOn(queue);

    const bool taken = session.print();
    qputenv("TMPDIR", temporaryFolder);
    QFile::remove(SmallTmpfs() + QStringLiteral("/filler"));

    const bool accepted = kind != ui::PrintOutcome::kFailed;
    QCOMPARE(taken, accepted);
    const std::vector<int> after = JobsOn(queue);
    QCOMPARE(after.size(), before.size() + (accepted ? 1 : 0));
    if (told.isEmpty()) {
        QCOMPARE(target.told, QStringList());
    } else {
        QCOMPARE(target.told.size(), 1);
        const QString& message = target.told.front();
        QVERIFY2(message.contains(queue) && message.contains(told), qPrintable(message));
        QCOMPARE(message.contains(QString::fromUtf8("待って")), kind == ui::PrintOutcome::kWaiting);
    }
    // A held job's document lies in the spool: it must be the whole page.
    if (kind == ui::PrintOutcome::kWaiting) {
        const QString document = QStringLiteral("%1/d%2-001")
                                     .arg(qEnvironmentVariable("PRINT_SYSTEM_SPOOL"))
                                     .arg(after.back(), 5, 10, QLatin1Char('0'));
        QCOMPARE(PrintedPage::CountPages(document), 1);
    }
}

// A print server that takes the connection and never answers, as a stopped
// or overloaded one does: the window goes on answering while it waits, and
// gives up at the bound, naming the printer; nothing is taken.
void PrintSystemTest::silentServerLeavesTheWindowAnswering() {
    const pid_t server = static_cast<pid_t>(qEnvironmentVariableIntValue("PRINT_SYSTEM_PID"));
    QVERIFY2(server > 0, "run by print_system_test.sh");
    const QString queue = QStringLiteral("accepting");
    qputenv("PRINTER", queue.toUtf8());
    const std::vector<int> before = JobsOn(queue);
    PrintingWindow session;
    constexpr auto kBound = std::chrono::seconds(3);
    RecordingSystemTarget& target = session.printThroughTheSystem({.answer = kBound});
    // The server stops as OK is pressed, before the page leaves, and goes on
    // again however the test ends.
    ui::MainWindowTestAccess::SetNamePrompt(session.window,
                                            [server](QWidget*, const QString&, const QString&) {
                                                kill(server, SIGSTOP);
                                                return QStringLiteral("Taro");
                                            });
    const ResumedAtEnd resumed{server};
    const std::string caption = session.window.items().nameLabel.caption;
    const std::vector<canvas::Rgb> background =
        canvas_test::Pixels(session.window.raster().background());

    session.click(session.button("printButton"));

    QVERIFY(!session.button("printButton")->isEnabled());
    QCOMPARE(session.window.cursor().shape(), Qt::BusyCursor);
    QVERIFY(session.answersAKey());
    QVERIFY(target.told.isEmpty());

    QVERIFY(session.awaitPrint(std::chrono::milliseconds(kBound).count() + 5000));
    QCOMPARE(target.told.size(), 1);
    const QString& message = target.told.front();
    QVERIFY2(message.contains(queue) && message.contains(QString::fromUtf8("答えません")),
             qPrintable(message));
    QCOMPARE(session.window.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(session.window.items().nameLabel.caption, caption);
    QVERIFY(canvas_test::Pixels(session.window.raster().background()) == background);
    kill(server, SIGCONT);
    QCOMPARE(JobsOn(queue), before);
}

// A home folder whose client settings never open, as on a network share
// that stopped answering: the print library waits for them without looking
// at the time. The window goes on answering, and gives up at its bound; with
// nothing found, the message names the print server.
void PrintSystemTest::hungHomeFolderLeavesTheWindowAnswering() {
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".cups")));
    const HungFile hung(home.filePath(QStringLiteral(".cups/client.conf")));
    QVERIFY(hung.made());
    const VariableSet homeFolder("HOME", QFile::encodeName(home.path()));
    qunsetenv("PRINTER");
    PrintingWindow session;
    constexpr auto kBound = std::chrono::seconds(3);
    RecordingSystemTarget& target = session.printThroughTheSystem({.answer = kBound});

    session.click(session.button("printButton"));
    QVERIFY(session.answersAKey());

    QVERIFY(session.awaitPrint(std::chrono::milliseconds(kBound).count() + 5000));
    QCOMPARE(target.told.size(), 1);
    const QString& message = target.told.front();
    QVERIFY2(message.startsWith(QString::fromUtf8("印刷サーバーが答えません")),
             qPrintable(message));
    QVERIFY(session.answersAKey());
}

void PrintSystemTest::pageTakenAfterTheWindowGaveUpIsWithdrawn_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("withdrawn");
    QTest::newRow("a queue that holds the page") << "stopped" << true;
    QTest::newRow("a printer that prints it at once") << "accepting" << false;
}

// A scheduler that takes the page but answers only after the window gave
// up and said that the page is not printed: the page must not print after
// all, and where it cannot be withdrawn, the student hears that it may.
void PrintSystemTest::pageTakenAfterTheWindowGaveUpIsWithdrawn() {
    QFETCH(QString, queue);
    QFETCH(bool, withdrawn);
    const QString scheduler = qEnvironmentVariable("CUPS_SERVER");
    QVERIFY2(!scheduler.isEmpty(), "run by print_system_test.sh");
    const std::vector<int> before = JobsOn(queue);
    const QString slowPath = QDir::home().filePath(QStringLiteral("slow-to-answer.sock"));
    const AnswerHoldingRelay slow(slowPath, scheduler);
    QVERIFY(slow.listening());
    const VariableSet server("CUPS_SERVER", QFile::encodeName(slowPath));
    qputenv("PRINTER", queue.toUtf8());
    PrintingWindow session;
    constexpr auto kBound = std::chrono::seconds(3);
    RecordingSystemTarget& target = session.printThroughTheSystem({.answer = kBound});

    QVERIFY(!session.print());
    QCOMPARE(target.told.size(), 1);
    QVERIFY2(target.told.front().contains(QString::fromUtf8("印刷されていません")),
             qPrintable(target.told.front()));
    const std::vector<int> after = JobsOn(queue);
    QCOMPARE(after.size(), before.size() + 1);
    const int job = after.back();

    if (withdrawn) {
        QTRY_COMPARE_WITH_TIMEOUT(StateOf(queue, job), int(IPP_JSTATE_CANCELED), 10000);
        QVERIFY(!QTest::qWaitFor([&target] { return target.told.size() > 1; }, 1000));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(target.told.size(), 2, 10000);
        const QString& message = target.told.back();
        QVERIFY2(message.contains(queue) &&
                     message.contains(QString::fromUtf8("印刷されるかもしれません")),
                 qPrintable(message));
        QCOMPARE(StateOf(queue, job), int(IPP_JSTATE_COMPLETED));
    }
    // The page does not count: the name label and the background are as
    // they were.
    QCOMPARE(session.window.items().nameLabel.caption, std::string());
}

// A queue whose printer fails a few seconds after the print system took the
// job: the student hears of it, and may print again at once. The page was
// taken, so its name and snapshot stay; the drawing is as it was.
void PrintSystemTest::pageLostAfterItWasTakenIsTold() {
    qputenv("PRINTER", "failing");
    PrintingWindow session;
    RecordingSystemTarget& target = session.printThroughTheSystem();
    QVERIFY(session.print());
    QVERIFY(target.told.isEmpty());
    const std::vector<canvas::Rgb> printed =
        canvas_test::Pixels(session.window.raster().background());

    QTRY_VERIFY_WITH_TIMEOUT(!target.told.isEmpty(), 30000);
    QCOMPARE(target.told.size(), 1);
    const QString& message = target.told.front();
    QVERIFY2(message.contains(QStringLiteral("failing")) &&
                 message.contains(QStringLiteral("out of paper in the test")),
             qPrintable(message));
    QCOMPARE(session.window.items().nameLabel.caption, (kPrefix + "Taro").toStdString());
    QVERIFY(canvas_test::Pixels(session.window.raster().background()) == printed);

    qputenv("PRINTER", "accepting");
    const std::vector<int> before = JobsOn(QStringLiteral("accepting"));
    session.scribble(610);
    QVERIFY(session.button("printButton")->isEnabled());
    QVERIFY(session.print());
    QCOMPARE(JobsOn(QStringLiteral("accepting")).size(), before.size() + 1);
}

// A scheduler restarted without its spool no longer knows the job it took,
// as here once the job, waiting behind another, is purged: the page is lost,
// and the student hears so, with the printer's name. The page was taken, so
// its name stays.
void PrintSystemTest::jobThePrintSystemForgetsIsTold() {
    const QString queue = QStringLiteral("slow");
    const ui::Submission printing = ui::SubmitToPrintSystem(
        queue, ui::PdfPage(QImage(20, 20, QImage::Format_RGB32), QPageSize(QPageSize::A4)),
        {std::chrono::steady_clock::now() + std::chrono::seconds(10), [] { return false; }});
    QCOMPARE(printing.outcome.kind, ui::PrintOutcome::kPrinted);
    qputenv("PRINTER", queue.toUtf8());
    PrintingWindow session;
    RecordingSystemTarget& target = session.printThroughTheSystem();
    QVERIFY(session.print());
    QVERIFY(target.told.isEmpty());

    const int job = JobsOn(queue).back();
    QCOMPARE(StateOf(queue, job), int(IPP_JSTATE_PENDING));
    QCOMPARE(cupsCancelJob2(CUPS_HTTP_DEFAULT, "slow", job, 1), IPP_STATUS_OK);
    QCOMPARE(StateOf(queue, job), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!target.told.isEmpty(), 10000);
    QCOMPARE(target.told.size(), 1);
    const QString& message = target.told.front();
    QVERIFY2(message.contains(queue) &&
                 message.contains(QString::fromUtf8("印刷システムにこの印刷がありません")),
             qPrintable(message));
    QCOMPARE(session.window.items().nameLabel.caption, (kPrefix + "Taro").toStdString());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, "slow", printing.job, 1);
}

// A job still waiting when its patience runs out: following it ends then,
// with nothing more known, rather than asking the server without a pause.
void PrintSystemTest::followingAJobEndsWithItsPatience() {
    const QString queue = QStringLiteral("stopped");
    const auto soon = [](std::chrono::milliseconds wait) {
        return ui::ServerPatience{std::chrono::steady_clock::now() + wait, [] { return false; }};
    };
    const ui::Submission held = ui::SubmitToPrintSystem(
        queue, ui::PdfPage(QImage(20, 20, QImage::Format_RGB32), QPageSize(QPageSize::A4)),
        soon(std::chrono::seconds(10)));
    QCOMPARE(held.outcome.kind, ui::PrintOutcome::kWaiting);
    QVERIFY(held.job != 0);

    constexpr auto kPatience = std::chrono::milliseconds(1500);
    const auto followed = std::make_shared<std::promise<ui::PrintOutcome>>();
    std::future<ui::PrintOutcome> outcome = followed->get_future();
    // Detached: a thread that never ends must not hold up the test.
    std::thread([followed, queue, job = held.job, patience = soon(kPatience)] {
        followed->set_value(ui::FollowJob(queue, job, patience));
    }).detach();
    QVERIFY2(outcome.wait_for(kPatience + std::chrono::seconds(3)) == std::future_status::ready,
             "following went on past its patience");
    QCOMPARE(outcome.get().kind, ui::PrintOutcome::kPrinted);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, "stopped", held.job, 0);
}

void PrintSystemTest::failedSaveKeepsTheOldPdf_data() {
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("over an existing PDF") << true;
    QTest::newRow("a new file") << false;
}

// A full disk under the PDF: a message naming the file, and on the disk
// exactly what was there before, the old page byte for byte or no file.
void PrintSystemTest::failedSaveKeepsTheOldPdf() {
    QFETCH(bool, oldFile);
    if (SmallTmpfs().isEmpty()) QSKIP("a full tmpfs needs root");
    QDir small(SmallTmpfs());
    for (const QString& name : small.entryList(QDir::Files))
        QVERIFY(small.remove(name));
    const QString path = small.filePath(QStringLiteral("page.pdf"));
    PrintingWindow session;
    auto owned = std::make_unique<PdfFileTarget>(path);
    PdfFileTarget& target = *owned;
    ui::MainWindowTestAccess::SetPrintTarget(session.window, std::move(owned));
    QByteArray old;
    if (oldFile) {
        QVERIFY(session.print());
        QCOMPARE(PrintedPage::CountPages(path), 1);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        old = saved.readAll();
        ui::MainWindowTestAccess::ChangeLesson(session.window, [](lesson::Lesson& lesson) {
            lesson.items().nameLabel.caption.clear();
        });
        session.scribble(610);
    }

    FillUp(SmallTmpfs());
    QVERIFY(!session.print());
    QFile::remove(SmallTmpfs() + QStringLiteral("/filler"));

    QCOMPARE(target.told.size(), 1);
    QVERIFY2(target.told.front().contains(path), qPrintable(target.told.front()));
    const QStringList left = small.entryList(QDir::Files);
    QFile saved(path);
    if (oldFile) {
        QCOMPARE(left, QStringList{QStringLiteral("page.pdf")});
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), old);
    } else {
        QCOMPARE(left, QStringList());
    }
}

QTEST_MAIN(PrintSystemTest)
#include "print_system_test.moc"
