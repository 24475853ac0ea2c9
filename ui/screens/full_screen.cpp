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
    leaving_ = false;
    shown.showFullScreen();
}

// The window manager gives the window back its place and size. Until it has,
// Qt holds the full screen's geometry, and fixing the size then would ask
// for the window's size at the full screen's corner: a manager that takes
// that request after its own restore leaves the title bar above the screen.
// So the size is fixed again once the window has it, which it still has
// where the manager had not yet made it full screen.
void FullScreen::Leave() {
    QWidget& shown = ShownWindow();
    if (!shown.isFullScreen()) return;
    leave_->setEnabled(false);
    shown.showNormal();
    leaving_ = true;
    shown.installEventFilter(this);
    FixSizeOnceBack(shown);
}

void FullScreen::FixSizeOnceBack(QWidget& shown) {
    if (!leaving_ || shown.isFullScreen() || shown.size() != shown.baseSize()) return;
    leaving_ = false;
    shown.setFixedSize(shown.baseSize());
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == &window_) CentreClientArea(static_cast<QResizeEvent*>(event)->size());
        if (watched == &ShownWindow()) FixSizeOnceBack(ShownWindow());
    }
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
