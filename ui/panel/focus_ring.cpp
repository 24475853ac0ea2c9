/*
 * Tracks the focused widget and lays a four-sided frame over it, as a child of the window. Focus
 * changes and an application-wide event filter both feed one flag and one placing step, so the
 * frame shows only when the last input was a key and the focus is inside the window. A separate
 * scope object takes visible focus frames away and puts them back when it ends.
 */
#include "focus_ring.h"

#include <QApplication>
#include <QPainter>

#include "ui/look/focus_colour.h"

namespace ui {

FocusRing::FocusRing(QWidget* window, std::map<QWidget*, QWidget*> shownAround)
    : QFocusFrame(window), shownAround_(std::move(shownAround)) {
    // Without an explicit hide, a child made before its window is shown would appear along with
    // it.
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { Follow(focused); });
    qApp->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Focus changes made during pointer use left the ring hidden, so the first key has to
            // look up the present focus itself; later keys rely on focusChanged.
            if (!keyboardInUse_) {
                keyboardInUse_ = true;
                Follow(QApplication::focusWidget());
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            if (keyboardInUse_) {
                keyboardInUse_ = false;
                hide();
            }
            break;
        default:
            break;
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::Follow(QWidget* focused) {
    QWidget* window = parentWidget();
    if (!keyboardInUse_ || focused == nullptr || focused == window ||
        !window->isAncestorOf(focused)) {
        hide();
        return;
    }
    const auto around = shownAround_.find(focused);
    QWidget* target = around == shownAround_.end() ? focused : around->second;
    // A target may be nested deeper than the ring, so its corner is mapped to window coordinates;
    // it must therefore be a descendant of the window.
    setGeometry(QRect(target->mapTo(window, QPoint(0, 0)), target->size()));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int line = kFocusLineWidth;
    painter.fillRect(0, 0, w, line, kFocusColour);
    painter.fillRect(0, h - line, w, line, kFocusColour);
    painter.fillRect(0, 0, line, h, kFocusColour);
    painter.fillRect(w - line, 0, line, h, kFocusColour);
}

FocusMarksHidden::FocusMarksHidden(QWidget* window) {
    for (QFocusFrame* mark : window->findChildren<QFocusFrame*>()) {
        // Marks already hidden are not recorded, or the destructor would show them.
        if (!mark->isVisible()) continue;
        mark->hide();
        hidden_.emplace_back(mark);
    }
}

FocusMarksHidden::~FocusMarksHidden() {
    for (const QPointer<QFocusFrame>& mark : hidden_) {
        // The pointer is null if the mark was destroyed in the meantime.
        if (mark) mark->show();
    }
}

}  // namespace ui
