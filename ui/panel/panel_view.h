#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/panel_data.h"

namespace ui {

// The panel's widgets, built, shown and connected from the lesson's one
// table of controls. Each widget's object name is its control's id.
class PanelView {
  public:
    // Runs a user's action on a control, a call of the logic, and shows
    // what the call left.
    using Act = std::function<void(const std::function<void()>& call)>;

    // Builds a widget for every control at its place on the window and
    // connects its clicks to `act`. The widgets show the data once Show runs.
    PanelView(QWidget& window, lesson::Panel& data, Act act);

    // Shows the panel data in the widgets and the window's caption: values,
    // the selection, enabled and visible flags, bold captions, the labels'
    // and the readouts' texts and the names that change with them. Only what
    // differs from the widgets is set.
    void Show();

    // The widget of the control with this id.
    template <class Widget = QWidget>
    Widget* widget(std::string_view id) const {
        return qobject_cast<Widget*>(widgets_.at(std::string(id)));
    }

  private:
    QWidget& window_;
    const lesson::Panel& data_;
    // What Show does for each control, in the table's order.
    std::vector<std::function<void()>> shows_;
    std::map<std::string, QWidget*, std::less<>> widgets_;
    // Fits the readouts' face if one of them is shown, and says whether it
    // did; empty once it has.
    std::function<bool()> fitReadoutsOnceShown_;
    // The control that had the focus when it was disabled, until it is
    // enabled again.
    QPointer<QWidget> parkedFocus_;
};

}  // namespace ui
