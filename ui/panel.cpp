#include "panel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "canvas/overlay_items.h"
#include "fonts.h"
#include "lesson/panel_data.h"
#include "model/angle_readouts.h"

namespace ui {

namespace {

const std::string kGothic = canvas::kGothicFace;

QFont Gothic(double points, bool bold = false) {
    return DesignFont(kGothic, points, bold);
}

QString Caption(const lesson::Control& control) {
    return QString::fromStdString(control.caption);
}

template <class Control>
Control* Place(Control* control, int left, int top, int width, int height, const QFont& font) {
    control->setGeometry(left, top, width, height);
    control->setFont(font);
    return control;
}

// Gives a box a new width, keeping the edge (or the centre) its caption is
// aligned to, as auto-sized captions grow.
void ResizeKeeping(QWidget* control, int width, Qt::Alignment alignment) {
    int left = control->x();
    if (alignment & Qt::AlignRight) left = control->geometry().right() + 1 - width;
    if (alignment & Qt::AlignHCenter) left = control->x() - (width - control->width()) / 2;
    control->setGeometry(left, control->y(), width, control->height());
}

// The design's boxes were measured for narrower faces than the installed
// ones. A caption that would be cut off widens its box instead.
template <class Control>
Control* FitCaption(Control* control, Qt::Alignment alignment = Qt::AlignLeft) {
    const int needed = control->sizeHint().width();
    if (needed > control->width()) ResizeKeeping(control, needed, alignment);
    return control;
}

QPushButton* Button(QWidget* form, const lesson::Button& data, int left, int top, int width,
                    int height) {
    return Place(new QPushButton(Caption(data), form), left, top, width, height, Gothic(12));
}

CheckBox* Check(QWidget* form, const lesson::CheckBox& data, int left, int top, int width,
                int height, const QFont& font) {
    return FitCaption(Place(new CheckBox(Caption(data), form), left, top, width, height, font));
}

QRadioButton* Option(QWidget* form, OptionGroup& options, const lesson::OptionButton& data,
                     int left, int top, int width) {
    auto* option =
        Place(new QRadioButton(Caption(data), form), left, top, width, 17, DefaultDialogFont());
    options.Add(option);
    return FitCaption(option);
}

QLabel* Label(QWidget* form, const lesson::Label& data, int left, int top, int width, int height,
              const QFont& font, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = Place(new QLabel(Caption(data), form), left, top, width, height, font);
    label->setAlignment(alignment | Qt::AlignTop);
    return FitCaption(label, alignment);
}

void SetTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

Panel BuildPanel(QWidget* form, OptionGroup& options, const lesson::Panel& data) {
    Panel panel{};
    const QFont dialog = DefaultDialogFont();

    // Labels first: the buttons placed later overlap the notes above them and
    // must lie on top.
    panel.Label1 = Label(form, data.Label1, 32, 8, 99, 33, Gothic(24, true));
    QPalette title = panel.Label1->palette();
    title.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
    title.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    panel.Label1->setPalette(title);
    panel.Label1->setAutoFillBackground(true);

    panel.Label4[0] = Label(form, data.Label4[0], 608, 10, 24, 12, dialog);
    panel.Label4[1] = Label(form, data.Label4[1], 608, 27, 24, 12, dialog);
    panel.Label5[1] = Label(form, data.Label5[1], 944, 144, 38, 37, Gothic(27.75), Qt::AlignRight);
    panel.Label6[1] = Label(form, data.Label6[1], 984, 144, 17, 17, Gothic(20.25, true));
    panel.Label5[0] = Label(form, data.Label5[0], 944, 216, 38, 37, Gothic(27.75), Qt::AlignRight);
    panel.Label6[0] = Label(form, data.Label6[0], 984, 216, 9, 17, Gothic(20.25, true));
    panel.Label10 = Label(form, data.Label10, 920, 318, 81, 17, Gothic(8.25), Qt::AlignHCenter);
    SetTextColour(panel.Label10, QColor(0xFF, 0x00, 0x00));
    panel.Label8 = Label(form, data.Label8, 912, 348, 81, 17, Gothic(8.25), Qt::AlignHCenter);
    panel.Label9 = Label(form, data.Label9, 912, 412, 81, 17, Gothic(8.25));

    panel.Command5 = Button(form, data.Command5, 256, 8, 57, 33);
    for (int i = 0; i < 4; ++i) {
        panel.Option2[i] = Option(form, options, data.Option2[i], 320 + 40 * i, 8, 33);
    }
    for (int k = 0; k < 5; ++k) {
        panel.Check1[k] = Check(form, data.Check1[k], 320 + 32 * k, 24, 25, 17, dialog);
    }
    panel.Command3 = Button(form, data.Command3, 544, 8, 57, 33);
    for (int i = 0; i < 4; ++i) {
        const int width = i == 3 ? 81 : 57;
        panel.Option1[i] = Option(form, options, data.Option1[i], 640 + 40 * i, 24, width);
        panel.Option1[i + 4] = Option(form, options, data.Option1[i + 4], 640 + 40 * i, 8, width);
    }

    panel.Command1 = Button(form, data.Command1, 912, 8, 81, 33);
    panel.Command4 = Button(form, data.Command4, 928, 64, 65, 33);
    panel.Check2[1] = Check(form, data.Check2[1], 920, 120, 73, 25, Gothic(12, true));
    panel.Check2[0] = Check(form, data.Check2[0], 920, 192, 73, 25, Gothic(12, true));
    panel.Check5 = Check(form, data.Check5, 920, 264, 73, 49, Gothic(12, true));
    panel.Command7[0] = Button(form, data.Command7[0], 912, 360, 81, 33);
    panel.Command7[1] = Button(form, data.Command7[1], 912, 424, 81, 33);
    panel.Check4 = Check(form, data.Check4, 920, 488, 73, 25, Gothic(12, true));
    panel.Check3 = Check(form, data.Check3, 920, 536, 73, 25, dialog);
    panel.Command6 = Button(form, data.Command6, 928, 584, 65, 33);
    panel.Command2 = Button(form, data.Command2, 912, 640, 81, 33);
    return panel;
}

namespace {

// The texts of every central angle that could be the widest a readout shows:
// those within half a pixel of the widest in the readout's own face. Narrowing
// the face narrows every digit alike, so the widest stays among them, and
// only these few need sizing as the label would.
QStringList WidestReadoutCandidates(const QLabel* readout,
                                    const std::string model::AngleReadouts::*text) {
    const QFontMetricsF metrics(readout->font());
    QStringList texts;
    std::vector<double> widths;
    for (int central = 0; central < model::kCentralAngleCount; ++central) {
        texts << QString::fromStdString(model::ReadoutsOfCentralAngle(central).*text);
        widths.push_back(metrics.horizontalAdvance(texts.back()));
    }
    const double widest = *std::max_element(widths.begin(), widths.end());
    QStringList candidates;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        if (widths[static_cast<std::size_t>(k)] >= widest - 0.5) candidates << texts[k];
    }
    return candidates;
}

// The widest of the given texts, measured as the readout would size to it.
// A one-line label adds the same margins to whatever text it holds, so the
// text whose box is widest sizes it widest; only that one is set and sized,
// since sizing a label lays its text out twice.
int WidestSizedText(QLabel* readout, const QStringList& texts) {
    const QFontMetrics metrics(readout->font());
    const int flags = static_cast<int>(readout->alignment()) | Qt::TextSingleLine;
    const QString* widest = &texts.front();
    int widestBox = -1;
    for (const QString& text : texts) {
        const int box = metrics.boundingRect(0, 0, 2000, 2000, flags, text).width();
        if (box > widestBox) {
            widestBox = box;
            widest = &text;
        }
    }
    const QString shown = readout->text();
    readout->setText(*widest);
    const int width = readout->sizeHint().width();
    readout->setText(shown);
    return width;
}

}  // namespace

void FitReadoutsBeside(Panel& panel, int drawingAreaRight) {
    // The installed face sets digits wider than the design's face did, and
    // a readout that grows to the left would slide its first digit under the
    // drawing area. Both readouts keep one face, condensed only as far as the
    // widest text of either needs to end at its place on the panel.
    const std::string model::AngleReadouts::*texts[2] = {&model::AngleReadouts::central,
                                                         &model::AngleReadouts::inscribed};
    const QStringList candidates[2] = {WidestReadoutCandidates(panel.Label5[0], texts[0]),
                                       WidestReadoutCandidates(panel.Label5[1], texts[1])};
    // A face narrowed to s % sets its text about s % as wide: start at the
    // stretch that estimate gives, and narrow further only if hinting needs
    // it. Every stretch tried loads a face of its own, which is slow.
    int stretch = 100;
    for (int i = 0; i < 2; ++i) {
        QLabel* readout = panel.Label5[i];
        const int room = readout->geometry().right() + 1 - drawingAreaRight;
        const int widest = WidestSizedText(readout, candidates[i]);
        if (widest > room) stretch = std::min(stretch, 100 * room / widest);
    }
    for (; stretch > 50; --stretch) {
        bool fits = true;
        for (int i = 0; i < 2; ++i) {
            QLabel* readout = panel.Label5[i];
            QFont font = readout->font();
            font.setStretch(stretch);
            readout->setFont(font);
            const int room = readout->geometry().right() + 1 - drawingAreaRight;
            fits = fits && WidestSizedText(readout, candidates[i]) <= room;
        }
        if (fits) break;
    }
    for (QLabel* readout : panel.Label5)
        SetReadoutText(readout, readout->text());
}

void SetReadoutText(QLabel* readout, const QString& text) {
    readout->setText(text);
    ResizeKeeping(readout, readout->sizeHint().width(), Qt::AlignRight);
}

}  // namespace ui
