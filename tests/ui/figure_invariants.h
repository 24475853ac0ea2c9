/*
 * Reports as text where a window breaks its rules, so a caller can ask after each event and print
 * the answer. The logic's rules come first; only if they hold is each panel widget compared with
 * the data of its control. ForEachControl hands over the id and data, the id finds the widget, and
 * the first mismatch becomes the message.
 */
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <string>
#include <type_traits>

#include "lesson/panel_controls.h"
#include "tests/support/lesson_invariants.h"
#include "tests/ui/main_window_access.h"
#include "ui/app/main_window.h"

// What must hold in the window after every event a user can cause, whatever
// came before: the logic's own invariants, and every widget showing its
// control's data.
class FigureInvariants {
  public:
    // The first rule the window breaks, or an empty text.
    std::string FirstViolation(ui::MainWindow& window) {
        std::string violation = lesson_.FirstViolation(ui::MainWindowTestAccess::Lesson(window));
        // An empty text means no violation so far. A broken logic rule is reported alone, since
        // widgets compared with bad data would only hide the cause.
        if (violation.empty()) violation = WidgetViolation(window);
        return violation;
    }

  private:
    static std::string WidgetViolation(const ui::MainWindow& window) {
        std::string violation;
        const lesson::Panel& panel = window.panel();
        const auto check = [&](const lesson::ControlEntry& name, bool shows, const char* what) {
            // Later checks still run after a failure, but the text, once set, is kept.
            if (!shows && violation.empty())
                violation = std::string(name.id) + " shows another " + what;
        };
        const auto shownFlags = [&](const lesson::ControlEntry& name, const lesson::Control& data) {
            const QWidget* widget = window.panelView().widget(name.id);
            check(name, widget->isEnabled() == data.enabled, "enabled flag");
            // For a child widget isHidden() does not depend on its window being shown, as
            // isVisible() would.
            check(name, widget->isHidden() != data.visible, "visible flag");
        };
        const auto isChecked = [&](const lesson::ControlEntry& name) {
            return window.panelView().widget<QAbstractButton>(name.id)->isChecked();
        };
        // The argument list picks the handler: option buttons come with a number as well and take
        // the second one.
        lesson::ForEachControl(
            panel, canvas::Overloaded{
                       [&](const lesson::ControlEntry& name, const auto& data) {
                           shownFlags(name, data);
                           using Data = std::remove_cvref_t<decltype(data)>;
                           // A control of another type has only its two flags compared.
                           if constexpr (std::is_same_v<Data, lesson::Button>) {
                               const QWidget* widget = window.panelView().widget(name.id);
                               check(name, widget->font().bold() == data.bold, "caption weight");
                           } else if constexpr (std::is_same_v<Data, lesson::CheckBox>) {
                               check(name, isChecked(name) == data.Ticked(), "value");
                           } else if constexpr (std::is_same_v<Data, lesson::Readout>) {
                               const QLabel* readout = window.panelView().widget<QLabel>(name.id);
                               check(name, readout->text().toStdString() == data.caption, "text");
                           }
                       },
                       [&](const lesson::ControlEntry& name, const lesson::OptionButton& data,
                           int number) {
                           shownFlags(name, data);
                           // Holds both ways: the selected number must be checked and the others
                           // must not.
                           check(name, isChecked(name) == (panel.options.Selected() == number),
                                 "selection");
                       }});
        return violation;
    }

    test_support::LessonInvariants lesson_;
};
