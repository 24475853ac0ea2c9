#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/panel_controls.h"
#include "ui/app/main_window.h"

// The window's widget of a panel control, by the control's id.
namespace panel_widgets {

inline QPushButton* Button(const ui::MainWindow& window, std::string_view id) {
    return window.panelView().widget<QPushButton>(id);
}
inline QCheckBox* Box(const ui::MainWindow& window, std::string_view id) {
    return window.panelView().widget<QCheckBox>(id);
}
inline QRadioButton* Option(const ui::MainWindow& window, std::string_view id) {
    return window.panelView().widget<QRadioButton>(id);
}
inline QLabel* Text(const ui::MainWindow& window, std::string_view id) {
    return window.panelView().widget<QLabel>(id);
}

// The ids of slot box k (0..4), of the pens in the order of lesson::PenOption
// and of the line colours.
inline std::string LineSlot(int k) {
    return "lineSlot" + std::to_string(k + 1);
}
inline constexpr const char* kPens[8] = {"thinPenRed",   "thinPenGreen", "thinPenBlue",
                                         "thinEraser",   "thickPenRed",  "thickPenGreen",
                                         "thickPenBlue", "thickEraser"};
inline constexpr const char* kLineColours[4] = {"lineColourRed", "lineColourGreen",
                                                "lineColourBlue", "lineColourWhite"};

inline constexpr const char* kReadouts[2] = {"centralReadout", "inscribedReadout"};
inline constexpr const char* kDegreeSigns[2] = {"centralDegreeSign", "inscribedDegreeSign"};

// The ids of the controls that take a click, every button, box and option,
// in the table's order.
inline std::vector<std::string_view> ClickableIds() {
    struct Clickable {
        std::vector<std::string_view>& ids;

        void operator()(const lesson::ControlEntry&, const lesson::Control&) const {}
        void operator()(const lesson::ControlEntry& name, const lesson::Button&) const {
            ids.push_back(name.id);
        }
        void operator()(const lesson::ControlEntry& name, const lesson::CheckBox&) const {
            ids.push_back(name.id);
        }
        void operator()(const lesson::ControlEntry& name, const lesson::OptionButton&, int) const {
            ids.push_back(name.id);
        }
    };
    std::vector<std::string_view> ids;
    const lesson::Panel panel = lesson::BuildPanel();
    lesson::ForEachControl(panel, Clickable{ids});
    return ids;
}

// Where the user clicks a control: a push button in its middle, a box or
// an option on its indicator, which the box's caption may not reach.
inline QPoint ClickPoint(const QAbstractButton* control) {
    QStyleOptionButton option;
    option.initFrom(control);
    const QStyle* style = control->style();
    if (qobject_cast<const QCheckBox*>(control) != nullptr) {
        return style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, control).center();
    }
    if (qobject_cast<const QRadioButton*>(control) != nullptr) {
        return style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, control).center();
    }
    return control->rect().center();
}

// Ticks or unticks a box as the user does, by a click, when it shows otherwise.
inline void SetTicked(QCheckBox* box, bool ticked) {
    if (box->isChecked() != ticked) box->click();
}

// The option button that shows as selected, if any.
inline QRadioButton* SelectedOption(const ui::MainWindow& window) {
    for (const char* id : kPens) {
        if (Option(window, id)->isChecked()) return Option(window, id);
    }
    for (const char* id : kLineColours) {
        if (Option(window, id)->isChecked()) return Option(window, id);
    }
    return nullptr;
}

}  // namespace panel_widgets
