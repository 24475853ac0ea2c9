#include "shrunk_window.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <cmath>

namespace ui {

ShrunkWindow::ShrunkWindow(QWidget& window, QSize clientSize, double scale) : window_(window) {
    // The window's dialogs open as windows of their own, at their own size,
    // not as parts of the shrunk picture.
    window_.setWindowFlag(Qt::BypassGraphicsProxyWidget);
    auto* scene = new QGraphicsScene(this);
    proxy_ = scene->addWidget(&window_);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Full screen centres the picture on the window's own background.
    setBackgroundBrush(window_.palette().window());
    setTransform(QTransform::fromScale(scale, scale));
    const QSize size(static_cast<int>(std::ceil(clientSize.width() * scale)),
                     static_cast<int>(std::ceil(clientSize.height() * scale)));
    setFixedSize(size);
    setBaseSize(size);
    setWindowTitle(window_.windowTitle());
    window_.installEventFilter(this);
    proxy_->setFocus();
}

ShrunkWindow::~ShrunkWindow() {
    proxy_->setWidget(nullptr);
}

bool ShrunkWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window closes itself to quit; the view goes with it.
    if (watched == &window_ && event->type() == QEvent::Close) close();
    return QGraphicsView::eventFilter(watched, event);
}

}  // namespace ui
