#include <QCoreApplication>
#include <QTest>
#include <future>

#include "ui/print/background_tasks.h"

// Work off the owner's thread, such as a print's conversation with its
// server, may end long after its owner, the window's print target, has
// gone: what it brings must then be dropped, never delivered.
class BackgroundTasksTest : public QObject {
    Q_OBJECT

  private slots:
    void resultAfterTheOwnerWentIsDropped();
};

namespace {

// Says when the thread it belongs to ends: after the work, and after its
// result was handed on or dropped.
struct ThreadEnd {
    std::promise<void>* ended;
    ~ThreadEnd() { ended->set_value(); }
};

}  // namespace

void BackgroundTasksTest::resultAfterTheOwnerWentIsDropped() {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> threadEnded;
    std::future<void> ended = threadEnded.get_future();
    bool continued = false;
    {
        ui::BackgroundTasks tasks;
        tasks.Run(
            [released, &threadEnded] {
                thread_local ThreadEnd end{&threadEnded};
                released.wait();
                return 1;
            },
            [&continued](int) { continued = true; });
    }
    release.set_value();
    QCOMPARE(ended.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!continued);
}

QTEST_GUILESS_MAIN(BackgroundTasksTest)
#include "background_tasks_test.moc"
