#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "controls.h"
#include "lesson/panel_data.h"

namespace ui {

// Every control of the window outside the drawing area, under its design name.
struct Panel {
    QLabel* Label1;
    QPushButton* Command1;                 // initial screen
    QPushButton* Command2;                 // quit
    QPushButton* Command3;                 // memo
    QPushButton* Command4;                 // grid
    QPushButton* Command5;                 // straight line
    QPushButton* Command6;                 // print
    std::array<QPushButton*, 2> Command7;  // leave trace, erase trace
    std::array<QRadioButton*, 8> Option1;  // pen: 0..3 thin, 4..7 thick
    std::array<QRadioButton*, 4> Option2;  // line colour
    std::array<CheckBox*, 5> Check1;       // straight-line slots
    std::array<CheckBox*, 2> Check2;       // readouts: 0 central, 1 inscribed
    CheckBox* Check3;                      // nonClear
    CheckBox* Check4;                      // auxiliary line
    CheckBox* Check5;                      // arc band
    std::array<QLabel*, 2> Label4;         // thick, thin
    std::array<QLabel*, 2> Label5;         // readouts
    std::array<QLabel*, 2> Label6;         // degree signs
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
};

// Builds the panel on the window at the design's places, with the data's
// captions and all twelve option buttons in the one group.
Panel BuildPanel(QWidget* form, OptionGroup& options, const lesson::Panel& data);

// Shows the panel data in the widgets and the window's caption: values, the
// selection, enabled and visible flags, bold captions and the readouts'
// texts. Only what differs from the widgets is set. The other captions never
// change after the panel is built.
void ShowPanel(const lesson::Panel& data, Panel& widgets, QWidget& form);

// Lets every readout text fit between the drawing area's right edge and the
// readout's own right edge.
void FitReadoutsBeside(Panel& panel, int drawingAreaRight);

// A readout grows to fit its text and keeps its right edge, as right-aligned
// auto-sized labels do.
void SetReadoutText(QLabel* readout, const QString& text);

}  // namespace ui
