#include "full_screen.h"

#include <QResizeEvent>
#include <QShortcut>
#include <QWidget>

#include "view_showing.h"

namespace ui {

FullScreen::FullScreen(QWidget& window, QSize clientSize)
    : QObject(&window), window_(window), clientSize_(clientSize) {
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), &window_);
    connect(toggle, &QShortcut::activated, this, [this] { Toggle(); });
    leave_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    // Escape means nothing else in the window, but only full screen listens.
    leave_->setEnabled(false);
    connect(leave_, &QShortcut::activated, this, [this] { Leave(); });
    window_.installEventFilter(this);
}

// The window on the screen: this one, or the view that shows it shrunk.
// Either keeps its own size as its base size.
QWidget& FullScreen::ShownWindow() {
    if (QGraphicsView* view = ViewShowing(window_)) return *view;
    return window_;
}

void FullScreen::Toggle() {
    QWidget& shown = ShownWindow();
    if (shown.isFullScreen()) {
        Leave();
        return;
    }
    shown.setMinimumSize(0, 0);
    shown.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    leave_->setEnabled(true);
    shown.showFullScreen();
}

void FullScreen::Leave() {
    QWidget& shown = ShownWindow();
    if (!shown.isFullScreen()) return;
    leave_->setEnabled(false);
    shown.showNormal();
    shown.setFixedSize(shown.baseSize());
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize)
        CentreClientArea(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
}

void FullScreen::CentreClientArea(QSize windowSize) {
    const QSize margin = (windowSize - clientSize_).expandedTo(QSize(0, 0));
    const QPoint offset(margin.width() / 2, margin.height() / 2);
    const QPoint shift = offset - clientOffset_;
    if (shift.isNull()) return;
    clientOffset_ = offset;
    for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) child->move(child->pos() + shift);
    }
}

}  // namespace ui
