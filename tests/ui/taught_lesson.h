#pragma once

#include <QImage>
#include <QTest>

#include "tests/ui/window_session.h"
#include "ui/panel/focus_ring.h"

// A lesson as a teacher leaves it at its end, through the window's own
// widgets: a straight line in two slots, two traces of P, a dragged figure,
// the grid and, as a drag of the figure wipes it, memo ink last; and the
// window as a screenshot shows it.
inline void TeachALesson(WindowSession& session) {
    session.click(session.button("lineButton"));
    session.drag({60, 100}, {780, 520});
    session.drag({700, 60}, {160, 600});
    session.click(session.button("lineButton"));
    session.drag(session.p(), session.onCircle(140));
    session.click(session.button("leaveTraceButton"));
    session.drag(session.p(), session.onCircle(170));
    session.click(session.button("leaveTraceButton"));
    session.drag({session.state().aX, session.state().aY}, session.onCircle(250));
    session.click(session.button("gridButton"));
    session.click(session.button("memoButton"));
    session.drag({100, 560}, {420, 600});
    session.drag({600, 80}, {820, 300});
    session.click(session.button("memoButton"));
}

// The whole window, panel and drawing area, without the focus marks, which
// follow the keyboard, not the lesson.
inline QImage Screenshot(WindowSession& session) {
    const ui::FocusMarksHidden hidden(&session.window);
    return session.window.grab().toImage();
}
