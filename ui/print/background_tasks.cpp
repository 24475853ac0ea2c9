#include "background_tasks.h"

#include <QTimer>

namespace ui {

BackgroundTasks::BackgroundTasks()
    : receiver_(std::make_unique<QObject>()), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->receiver = receiver_.get();
}

BackgroundTasks::~BackgroundTasks() {
    // A thread posts only while it holds the lock, so once the receiver is
    // gone from the mailbox nothing more is posted to it, and what was posted
    // already goes with it.
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

void BackgroundTasks::After(std::chrono::milliseconds delay, std::function<void()> then) {
    QTimer::singleShot(delay, receiver_.get(), std::move(then));
}

void BackgroundTasks::Deliver(Mailbox& mailbox, std::function<void()> continuation) {
    const std::lock_guard lock(mailbox.mutex);
    if (mailbox.receiver == nullptr) return;
    QMetaObject::invokeMethod(mailbox.receiver, std::move(continuation), Qt::QueuedConnection);
}

}  // namespace ui
