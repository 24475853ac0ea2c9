#pragma once

#include <QPointF>
#include <QString>
#include <functional>

#include "ui/app/main_window.h"

namespace ui {

// The tests' one way into the window past its widgets: their own prompt and
// page output in place of the dialogs and the system's printer, the drawing
// area's handlers, for pointer positions between pixels, and the logic
// itself, for what no control reaches (ink laid on the raster, a state set
// directly). Each call shows its result as a handler's does.
struct MainWindowTestAccess {
    // The logic, to read what the window does not show, such as where the
    // pointer was last.
    static const lesson::Lesson& Lesson(const MainWindow& window) { return window.lesson_; }

    static void SetNamePrompt(MainWindow& window, NamePrompt prompt) {
        window.namePrompt_ = std::move(prompt);
    }
    // A prompt that answers at once with the text a test gives, as the user
    // who confirms it would; the window hears the answer once the click that
    // opened the prompt is over.
    using AnsweringPrompt =
        std::function<QString(QWidget* parent, const QString& title, const QString& message)>;
    static void SetNamePrompt(MainWindow& window, AnsweringPrompt prompt) {
        window.namePrompt_ = [prompt = std::move(prompt)](QWidget* parent, const QString& title,
                                                          const QString& message,
                                                          const NameAnswer& answer) {
            answer(prompt(parent, title, message));
        };
    }
    static void SetPrintTarget(MainWindow& window, std::unique_ptr<PrintTarget> target) {
        window.printTarget_ = std::move(target);
    }

    // A left-button drag straight into the handlers, at positions Qt could
    // not deliver exactly (fractions, or far beyond the window).
    static void Drag(MainWindow& window, QPointF from, QPointF to) {
        const auto at = [](QPointF p) {
            return PointerEvent{lesson::kLeftButton, 0, static_cast<float>(p.x()),
                                static_cast<float>(p.y())};
        };
        window.PointerDown(at(from));
        window.PointerMove(at(to));
        window.PointerUp(at(to));
    }

    static void PointerDown(MainWindow& window, const PointerEvent& event) {
        window.PointerDown(event);
    }
    static void PointerMove(MainWindow& window, const PointerEvent& event) {
        window.PointerMove(event);
    }
    static void PointerUp(MainWindow& window, const PointerEvent& event) {
        window.PointerUp(event);
    }

    template <class Change>
    static void ChangeLesson(MainWindow& window, Change change) {
        window.Run([&window, &change] { change(window.lesson_); });
    }
};

}  // namespace ui
