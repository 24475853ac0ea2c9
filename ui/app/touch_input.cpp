/*
 * Watches the whole application's events and passes touches on the lesson's window to the lesson.
 * The first finger of a touch decides whether the sequence is followed until it ends or is
 * cancelled. Events are only observed, so Qt still delivers them afterwards.
 */
#include "touch_input.h"

#include <QApplication>
#include <QTouchEvent>
#include <QWindow>

#include "main_window.h"
#include "ui/screens/view_showing.h"
#include "ui/surface/accessible_names.h"

namespace ui {

TouchInput::TouchInput(MainWindow& window) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
}

// The window on the screen: the main window itself, or the view that shows
// it shrunk.
bool TouchInput::ShowsTheLesson(const QObject* window) const {
    const QWidget* view = ViewShowing(window_);
    const QWidget* shown = view != nullptr ? view->window() : &window_;
    // Matches the native window, not its widgets, so a touch that Qt passes on to a widget is not
    // read twice. The handle is null until that window exists, and a null argument must not match
    // it.
    return window != nullptr && window == shown->windowHandle();
}

bool TouchInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            if (ShowsTheLesson(watched)) HandOn(*static_cast<QTouchEvent*>(event));
            break;
        case QEvent::TouchCancel:
            if (ShowsTheLesson(watched) && following_) {
                // Cleared first, so later updates of a cancelled touch are ignored.
                following_ = false;
                window_.Run([this] { window_.lesson_.TouchCancel(); });
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void TouchInput::HandOn(const QTouchEvent& touch) {
    QWidget* surface = window_.drawingArea()->surface();
    const auto onSurface = [surface](const QEventPoint& point) {
        return surface->mapFromGlobal(point.globalPosition());
    };
    if (touch.type() == QEvent::TouchBegin) {
        // Only the first point counts: if it lies outside the surface, fingers added later are
        // ignored too, until the next TouchBegin.
        following_ = !touch.points().isEmpty() &&
                     surface->rect().contains(onSurface(touch.points().first()).toPoint());
    }
    if (!following_) return;
    bool stepped = false;
    // One Run covers all the points, so the window refreshes once per event.
    window_.Run([&] {
        for (const QEventPoint& point : touch.points()) {
            const QPointF at = onSurface(point);
            const lesson::TouchPoint finger{point.id(), static_cast<float>(at.x()),
                                            static_cast<float>(at.y())};
            if (point.state() == QEventPoint::Pressed) window_.lesson_.TouchDown(finger);
            if (point.state() == QEventPoint::Updated) window_.lesson_.TouchMove(finger);
            if (point.state() == QEventPoint::Released) {
                // TouchUp stands left of the || so that it is called for each released finger,
                // even once stepped is true.
                stepped = window_.lesson_.TouchUp(finger) || stepped;
            }
        }
    });
    if (stepped) DrawingAreaChanged(surface);
    if (touch.type() == QEvent::TouchEnd) following_ = false;
}

}  // namespace ui
