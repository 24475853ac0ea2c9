#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace ui {

// Runs work that may block for long, a conversation with a print server, on
// a thread of its own, and hands its result to a continuation on the
// owner's thread. Nobody ever waits for such a thread: once the owner has
// gone, the results still to come are dropped, and a thread still at work
// ends on its own. So the work may touch only what it was given.
class BackgroundTasks {
  public:
    BackgroundTasks();
    ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    template <class Work, class Then>
    void Run(Work work, Then then) {
        std::thread([mailbox = mailbox_, work = std::move(work), then = std::move(then)]() mutable {
            Deliver(*mailbox, [then = std::move(then), result = work()]() mutable {
                then(std::move(result));
            });
        }).detach();
    }

    // Runs the continuation on the owner's thread after the delay, unless
    // the owner has gone by then.
    void After(std::chrono::milliseconds delay, std::function<void()> then);

  private:
    // Where the threads leave their results; the receiver lives on the
    // owner's thread and goes with it.
    struct Mailbox {
        std::mutex mutex;
        QObject* receiver = nullptr;
    };
    static void Deliver(Mailbox& mailbox, std::function<void()> continuation);

    std::unique_ptr<QObject> receiver_;
    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace ui
