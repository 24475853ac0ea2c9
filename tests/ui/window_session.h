#pragma once

#include <QTest>
#include <cmath>

#include "canvas/raster_layer.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/ui/main_window_access.h"
#include "tests/ui/panel_widgets.h"
#include "ui/app/main_window.h"

// The real window, shown offscreen, driven with Qt Test's mouse events on its
// drawing surface: they go through Qt's own routing (mouse grab, tracking),
// so a drag that leaves the surface behaves as it does on a desktop.
class WindowSession {
  public:
    WindowSession() {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    QWidget* surface() const { return window.drawingArea()->surface(); }
    const model::FigureState& state() const { return window.figure(); }
    const lesson::Tools& tools() const { return window.tools(); }
    model::PointerPosition lastPointer() const {
        return ui::MainWindowTestAccess::Lesson(window).lastPointer();
    }
    QPushButton* button(std::string_view id) const { return panel_widgets::Button(window, id); }
    QCheckBox* box(std::string_view id) const { return panel_widgets::Box(window, id); }
    QRadioButton* option(std::string_view id) const { return panel_widgets::Option(window, id); }
    QLabel* text(std::string_view id) const { return panel_widgets::Text(window, id); }

    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(surface(), button, {}, at.toPoint());
    }
    void move(QPointF at) { QTest::mouseMove(surface(), at.toPoint()); }
    void release(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(surface(), button, {}, at.toPoint());
    }
    // A left-button drag in one step.
    void drag(QPointF from, QPointF to) {
        press(from);
        move(to);
        release(to);
    }
    void click(QAbstractButton* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Waits, at most the bound, until no print is under way: the print
    // system's answer has reached the window, which shows it. True when it
    // did.
    bool awaitPrint(int milliseconds = 30000) {
        // The prompt's answer reaches the window once the click is over.
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        return QTest::qWaitFor([this] { return button("printButton")->isEnabled(); }, milliseconds);
    }

    // The pointer position on the circle at an angle, as 3.14 places it.
    QPointF onCircle(double angle) const {
        const model::Point point = model::PlacePoint(window.figure(), angle);
        return {point.x, point.y};
    }
    QPointF p() const { return {window.figure().pX, window.figure().pY}; }

    // Ink on the raster where no tool would lay it so exactly.
    void stroke(int x1, int y1, int x2, int y2, model::PaletteIndex colour) {
        ui::MainWindowTestAccess::ChangeLesson(window, [=](lesson::Lesson& lesson) {
            lesson.raster().StrokeLine(x1, y1, x2, y2, colour);
        });
    }

    canvas::Rgb pixel(int x, int y) { return window.raster().pixel(x, y); }
    int countPixels(model::PaletteIndex colour) {
        return canvas_test::CountPixels(window.raster(), colour);
    }

    ui::MainWindow window;
};

inline const canvas::Rgb kRedPixel = canvas::PaletteRgb(model::kRed);
inline const canvas::Rgb kGreenPixel = canvas::PaletteRgb(model::kGreen);
inline const canvas::Rgb kWhitePixel = canvas::PaletteRgb(model::kWhite);

// Whether a control is set to show, by its own flag, shown window or not.
inline bool Shown(const QWidget* widget) {
    return !widget->isHidden();
}
