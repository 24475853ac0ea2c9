// Full screen for a projection: the client area, unchanged, centred on the
// window's own background, the panel colour.

#include <QResizeEvent>

#include "main_window.h"
#include "shrunk_window.h"

namespace ui {

void MainWindow::ConnectFullScreenKeys() {
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(toggle, &QShortcut::activated, this, [this] { ToggleFullScreen(); });
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape means nothing else in the window, but only full screen listens.
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { LeaveFullScreen(); });
}

// The window on the screen: this one, or the view that shows it shrunk.
// Either keeps its own size as its base size.
QWidget& MainWindow::ShownWindow() {
    if (QGraphicsView* view = ViewShowing(*this)) return *view;
    return *this;
}

void MainWindow::ToggleFullScreen() {
    QWidget& shown = ShownWindow();
    if (shown.isFullScreen()) {
        LeaveFullScreen();
        return;
    }
    shown.setMinimumSize(0, 0);
    shown.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    leaveFullScreen_->setEnabled(true);
    shown.showFullScreen();
}

void MainWindow::LeaveFullScreen() {
    QWidget& shown = ShownWindow();
    if (!shown.isFullScreen()) return;
    leaveFullScreen_->setEnabled(false);
    shown.showNormal();
    shown.setFixedSize(shown.baseSize());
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
