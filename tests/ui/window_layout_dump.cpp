// Where the window lays out what a user points at and tabs to, for the
// scripts that drive the built program on a real X server:
//   window_layout_dump
// Writes, in client-area pixels at scale 1, one line each:
//   place ID LEFT TOP WIDTH HEIGHT   the window, the drawingArea with its
//                                    frame, its surface, and every control
//                                    of the panel by its id
//   click ID X Y                     where a user clicks a control that takes
//                                    clicks (a box on its indicator)
//   tab ID                           the Tab stops at start-up in their
//                                    order, the surface among them
// The window is built offscreen and never shown, so no second window ever
// stands beside the program under test.

#include <QApplication>
#include <QFocusFrame>
#include <cstdio>
#include <string>

#include "lesson/panel_controls.h"
#include "tests/ui/panel_widgets.h"
#include "ui/app/main_window.h"

namespace {

void Place(const std::string& id, const QRect& box) {
    std::printf("place %s %d %d %d %d\n", id.c_str(), box.x(), box.y(), box.width(), box.height());
}

bool TabStop(const QWidget* widget) {
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           qobject_cast<const QFocusFrame*>(widget) == nullptr && !widget->isHidden();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const ui::MainWindow window;
    QWidget* surface = window.drawingArea()->surface();
    Place("window", window.rect());
    Place("drawingArea", window.drawingArea()->geometry());
    Place("surface", QRect(surface->mapTo(&window, QPoint(0, 0)), surface->size()));
    lesson::ForEachControl(window.panel(), [&](const lesson::ControlEntry& name, const auto&...) {
        Place(std::string(name.id), window.panelView().widget(name.id)->geometry());
    });
    for (const std::string_view id : panel_widgets::ClickableIds()) {
        const auto* control = window.panelView().widget<QAbstractButton>(id);
        const QPoint at = control->mapTo(&window, panel_widgets::ClickPoint(control));
        std::printf("click %s %d %d\n", std::string(id).c_str(), at.x(), at.y());
    }
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        if (!TabStop(widget)) continue;
        const QString id = widget == surface ? QStringLiteral("surface") : widget->objectName();
        std::printf("tab %s\n", id.toUtf8().constData());
    }
    return 0;
}
