// The panel data on the widgets. Widgets report every change of their own
// value, also the ones set here; the handlers forward only a value that
// differs from the data, so showing the data runs no behaviour.

#include "accessible_names.h"
#include "panel.h"

namespace ui {

namespace {

void ShowFlags(const lesson::Control& data, QWidget* widget) {
    if (widget->isEnabled() != data.enabled) widget->setEnabled(data.enabled);
    // isHidden is the negation of the wanted flag when both agree, so equality means a difference:
    // hidden (true) and wanted visible (true) calls setVisible(true). isVisible would not do here,
    // as it is also false while the parent window is not shown yet.
    if (widget->isHidden() == data.visible) widget->setVisible(data.visible);
}

void ShowButton(const lesson::Button& data, QPushButton* button) {
    ShowFlags(data, button);
    // The weight is compared first, so a button whose caption already has it keeps its font
    // untouched.
    if (FontBold(button) != data.bold) SetFontBold(button, data.bold);
}

void ShowCheck(const lesson::CheckBox& data, CheckBox* box) {
    ShowFlags(data, box);
    if (box->Value() != data.Value()) box->SetValue(data.Value());
}

// `number` is the option's number within data.options, not its index in its own row of buttons. If
// the selection moves from 2 to 5, only the call for 5 acts.
void ShowOption(const lesson::Panel& data, const lesson::OptionButton& option, int number,
                QRadioButton* button) {
    ShowFlags(option, button);
    // The group unchecks the button that loses its selection.
    if (data.options.Selected() == number && !button->isChecked()) button->setChecked(true);
}

}  // namespace

// Can run after any change of the data: each step compares before it sets, so a repeated call with
// the same data leaves these values alone.
void ShowPanel(const lesson::Panel& data, Panel& widgets, QWidget& form) {
    const QString title = QString::fromStdString(data.title);
    if (form.windowTitle() != title) form.setWindowTitle(title);
    ShowFlags(data.Label1, widgets.Label1);
    ShowButton(data.Command1, widgets.Command1);
    ShowButton(data.Command2, widgets.Command2);
    ShowButton(data.Command3, widgets.Command3);
    ShowButton(data.Command4, widgets.Command4);
    ShowButton(data.Command5, widgets.Command5);
    ShowButton(data.Command6, widgets.Command6);
    for (std::size_t i = 0; i < 2; ++i) {
        ShowButton(data.Command7[i], widgets.Command7[i]);
        ShowCheck(data.Check2[i], widgets.Check2[i]);
        ShowFlags(data.Label4[i], widgets.Label4[i]);
        ShowFlags(data.Label6[i], widgets.Label6[i]);
    }
    // Both rows of options are compared with the one selection in data.options; PenOption and
    // LineColourOption turn a row's index into the number used there.
    for (std::size_t i = 0; i < 8; ++i)
        ShowOption(data, data.Option1[i], lesson::PenOption(static_cast<int>(i)),
                   widgets.Option1[i]);
    for (std::size_t i = 0; i < 4; ++i) {
        ShowOption(data, data.Option2[i], lesson::LineColourOption(static_cast<int>(i)),
                   widgets.Option2[i]);
    }
    for (std::size_t k = 0; k < 5; ++k)
        ShowCheck(data.Check1[k], widgets.Check1[k]);
    ShowCheck(data.Check3, widgets.Check3);
    ShowCheck(data.Check4, widgets.Check4);
    ShowCheck(data.Check5, widgets.Check5);
    ShowFlags(data.Label8, widgets.Label8);
    ShowFlags(data.Label9, widgets.Label9);
    ShowFlags(data.Label10, widgets.Label10);

    // Collects changes over both readouts, so that NameReadouts runs at most once, after both
    // texts are in place.
    bool readoutsChanged = false;
    for (std::size_t i = 0; i < 2; ++i) {
        const QString text = QString::fromStdString(data.Label5[i].caption);
        if (widgets.Label5[i]->text() != text) {
            SetReadoutText(widgets.Label5[i], text);
            readoutsChanged = true;
        }
        ShowFlags(data.Label5[i], widgets.Label5[i]);
    }
    if (readoutsChanged) NameReadouts(widgets);
    // Runs on every call, unlike the readouts' names, and comes last, when the widgets already
    // show the new state.
    NameToolStates(data, widgets);
}

}  // namespace ui
