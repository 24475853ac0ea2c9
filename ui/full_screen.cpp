// Full screen for a projection: the client area, unchanged, centred on the
// window's own background, the panel colour.

#include <QResizeEvent>

#include "main_window.h"

namespace ui {

void MainWindow::ConnectFullScreenKeys() {
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(toggle, &QShortcut::activated, this, [this] { ToggleFullScreen(); });
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape means nothing else in the window, but only full screen listens.
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { LeaveFullScreen(); });
}

void MainWindow::ToggleFullScreen() {
    if (isFullScreen()) {
        LeaveFullScreen();
        return;
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    leaveFullScreen_->setEnabled(true);
    showFullScreen();
}

void MainWindow::LeaveFullScreen() {
    if (!isFullScreen()) return;
    leaveFullScreen_->setEnabled(false);
    showNormal();
    setFixedSize(kClientSize);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize margin = (event->size() - kClientSize).expandedTo(QSize(0, 0));
    const QPoint offset(margin.width() / 2, margin.height() / 2);
    const QPoint shift = offset - clientOffset_;
    if (shift.isNull()) return;
    clientOffset_ = offset;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) child->move(child->pos() + shift);
    }
}

}  // namespace ui
