#include "panel_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>
#include <cassert>
#include <map>

#include "canvas/overlay_items.h"
#include "caption_extent.h"
#include "lesson/caption_fit.h"
#include "lesson/panel_controls.h"
#include "lesson/window_layout.h"
#include "ui/look/fonts.h"

namespace ui {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Gives a box a new width, keeping the edge (or the centre) its caption is
// aligned to, as auto-sized captions grow.
void ResizeKeeping(QWidget* control, int width, Qt::Alignment alignment) {
    int left = control->x();
    if (alignment & Qt::AlignRight) left = control->geometry().right() + 1 - width;
    if (alignment & Qt::AlignHCenter) left = control->x() - (width - control->width()) / 2;
    control->setGeometry(left, control->y(), width, control->height());
}

// The boxes were measured for narrower faces than the installed ones. A
// caption that would be cut off widens its box instead.
void FitCaption(QWidget* control, Qt::Alignment alignment) {
    const int needed = control->sizeHint().width();
    if (needed > control->width()) ResizeKeeping(control, needed, alignment);
}

Qt::Alignment AlignmentOf(lesson::Alignment alignment) {
    switch (alignment) {
        case lesson::Alignment::kCentre:
            return Qt::AlignHCenter;
        case lesson::Alignment::kRight:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

QColor Colour(canvas::Rgb rgb) {
    return QColor::fromRgb(rgb);
}

void SetColours(QWidget* widget, const lesson::ControlEntry& entry) {
    if (!entry.textColour && !entry.background) return;
    QPalette palette = widget->palette();
    if (entry.textColour) palette.setColor(QPalette::WindowText, Colour(*entry.textColour));
    if (entry.background) {
        palette.setColor(QPalette::Window, Colour(*entry.background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Puts a new widget at its control's place under its id and name.
template <class Widget>
Widget* Place(Widget* widget, const lesson::ControlEntry& entry) {
    const lesson::Box& box = entry.box;
    const Qt::Alignment alignment = AlignmentOf(entry.alignment);
    widget->setObjectName(Text(entry.id));
    widget->setAccessibleName(Text(lesson::SpokenName(entry)));
    widget->setGeometry(box.left, box.top, box.width, box.height);
    widget->setFont(LessonFont(canvas::kGothicFace, entry.font.points, entry.font.bold));
    SetColours(widget, entry);
    if constexpr (std::is_base_of_v<QLabel, Widget>) {
        widget->setAlignment(alignment | Qt::AlignTop);
    }
    if constexpr (!std::is_base_of_v<QPushButton, Widget>) FitCaption(widget, alignment);
    return widget;
}

// Shows a caption as the data has it, at the size it was fitted to or else
// its font's; a caption that is not a push button's widens its box where it
// needs to.
template <class Widget>
void ShowCaption(Widget* widget, const lesson::ControlEntry& entry, const lesson::Control& data) {
    const QString text = Text(data.caption);
    const int pixels = data.fittedPixelSize.value_or(canvas::PixelSize(entry.font.points));
    if (widget->text() == text && widget->font().pixelSize() == pixels) return;
    if (widget->font().pixelSize() != pixels) {
        QFont font = widget->font();
        font.setPixelSize(pixels);
        widget->setFont(font);
    }
    widget->setText(text);
    if constexpr (!std::is_base_of_v<QPushButton, Widget>) {
        FitCaption(widget, AlignmentOf(entry.alignment));
    }
}

// A control disabled while it has the focus, as the print button is while
// its page is under way, leaves the focus on the window, not on the next
// control, where the next Space would press that (the quit button, after the
// print button); once enabled again it takes the focus back, unless the user
// has put it elsewhere meanwhile.
void ShowEnabled(bool enabled, QWidget* widget, QPointer<QWidget>& parkedFocus) {
    if (widget->isEnabled() == enabled) return;
    QWidget* window = widget->window();
    if (!enabled && window->focusWidget() == widget) {
        parkedFocus = widget;
        window->setFocus(Qt::OtherFocusReason);
    }
    widget->setEnabled(enabled);
    if (enabled && parkedFocus == widget) {
        if (window->focusWidget() == window) widget->setFocus(Qt::OtherFocusReason);
        parkedFocus = nullptr;
    }
}

void ShowFlags(const lesson::Control& data, QWidget* widget, QPointer<QWidget>& parkedFocus) {
    ShowEnabled(data.enabled, widget, parkedFocus);
    if (widget->isHidden() == data.visible) widget->setVisible(data.visible);
}

// Tab reaches the options at the selected one, and the arrows the others,
// as on the page. Qt gives the Tab stop to the option that last had the
// focus, which is another tool's option once the selection has moved by a
// tool's switch.
void ShowTabStop(QWidget* option, bool selected) {
    const Qt::FocusPolicy policy = selected ? Qt::StrongFocus : Qt::ClickFocus;
    if (option->focusPolicy() != policy) option->setFocusPolicy(policy);
}

// A readout grows to fit its text and keeps its right edge, as right-aligned
// auto-sized labels do.
void SetReadoutText(QLabel* readout, const QString& text) {
    readout->setText(text);
    ResizeKeeping(readout, readout->sizeHint().width(), Qt::AlignRight);
}

// Sets a name that changes with what the control shows; assistive
// technology hears of the change only when there is one.
void Rename(QWidget* widget, const std::string& name) {
    const QString text = Text(name);
    if (widget->accessibleName() != text) widget->setAccessibleName(text);
}

// A readout's widget with its data.
struct ShownReadout {
    QLabel* label;
    const lesson::Readout* data;
};

// Builds each control's widget and says how it shows its data and where its
// clicks go.
class WidgetBuilder {
  public:
    WidgetBuilder(QWidget& window, lesson::Panel& data, const PanelView::Act& act,
                  std::vector<std::function<void()>>& shows,
                  std::map<std::string, QWidget*, std::less<>>& widgets,
                  std::vector<ShownReadout>& readouts, QPointer<QWidget>& parkedFocus)
        : window_(window),
          data_(data),
          act_(act),
          shows_(shows),
          widgets_(widgets),
          readouts_(readouts),
          parkedFocus_(parkedFocus),
          options_(new QButtonGroup(&window)) {
        options_->setExclusive(true);
    }

    void operator()(const lesson::ControlEntry& name, const lesson::Label& label) {
        QLabel* widget = Add(new QLabel(Text(label.caption), &window_), name);
        shows_.push_back([&parkedFocus = parkedFocus_, name, &label, widget] {
            ShowCaption(widget, name, label);
            ShowFlags(label, widget, parkedFocus);
        });
    }

    void operator()(const lesson::ControlEntry& name, const lesson::Readout& readout) {
        QLabel* widget = Add(new QLabel(Text(readout.caption), &window_), name);
        Rename(widget, lesson::SpokenName(name, readout));
        readouts_.push_back({widget, &readout});
        shows_.push_back([&parkedFocus = parkedFocus_, name, &readout, widget] {
            const QString text = Text(readout.caption);
            if (widget->text() != text) {
                SetReadoutText(widget, text);
                Rename(widget, lesson::SpokenName(name, readout));
            }
            ShowFlags(readout, widget, parkedFocus);
        });
    }

    void operator()(const lesson::ControlEntry& name, const lesson::Button& button) {
        QPushButton* widget = Add(new QPushButton(Text(button.caption), &window_), name);
        QObject::connect(widget, &QPushButton::clicked, widget,
                         [act = act_, &button] { act([&button] { button.Click(); }); });
        shows_.push_back([&parkedFocus = parkedFocus_, name, &button, widget] {
            ShowCaption(widget, name, button);
            ShowFlags(button, widget, parkedFocus);
            if (widget->font().bold() != button.bold) {
                QFont font = widget->font();
                font.setBold(button.bold);
                widget->setFont(font);
            }
            Rename(widget, lesson::SpokenName(name, button));
        });
    }

    void operator()(const lesson::ControlEntry& name, lesson::CheckBox& box) {
        QCheckBox* widget = Add(new QCheckBox(Text(box.caption), &window_), name);
        QObject::connect(widget, &QCheckBox::clicked, widget, [act = act_, &box](bool ticked) {
            act([&box, ticked] { box.SetValue(ticked ? 1 : 0); });
        });
        shows_.push_back([&parkedFocus = parkedFocus_, name, &box, widget] {
            ShowCaption(widget, name, box);
            ShowFlags(box, widget, parkedFocus);
            if (widget->isChecked() != box.Ticked()) widget->setChecked(box.Ticked());
        });
    }

    void operator()(const lesson::ControlEntry& name, const lesson::OptionButton& option,
                    int number) {
        QRadioButton* widget = Add(new QRadioButton(Text(option.caption), &window_), name);
        // The group, not the parent widget, decides which buttons exclude
        // each other. The buttons stay auto-exclusive, as option buttons are,
        // so that assistive technology reports them as radio buttons.
        options_->addButton(widget);
        lesson::OptionGroup& group = data_.options;
        QObject::connect(widget, &QRadioButton::clicked, widget, [act = act_, &group, number] {
            act([&group, number] { group.Select(number); });
        });
        shows_.push_back([&parkedFocus = parkedFocus_, name, &option, &group, number, widget] {
            ShowCaption(widget, name, option);
            ShowFlags(option, widget, parkedFocus);
            const bool selected = group.Selected() == number;
            // The group unchecks the button that loses its selection.
            if (selected && !widget->isChecked()) widget->setChecked(true);
            ShowTabStop(widget, selected);
        });
    }

  private:
    template <class Widget>
    Widget* Add(Widget* widget, const lesson::ControlEntry& name) {
        widgets_.emplace(std::string(name.id), Place(widget, name));
        return widget;
    }

    QWidget& window_;
    lesson::Panel& data_;
    const PanelView::Act& act_;
    std::vector<std::function<void()>>& shows_;
    std::map<std::string, QWidget*, std::less<>>& widgets_;
    std::vector<ShownReadout>& readouts_;
    QPointer<QWidget>& parkedFocus_;
    QButtonGroup* options_;
};

// The texts a readout can show that could be the widest: those within half a
// pixel of the widest in the readout's own face, one of each width. Narrowing
// the face narrows every digit alike, so the widest stays among them, and
// texts as wide as each other stay so: a readout of the angles has hundreds
// of texts but only a few widths, and only one text of each needs sizing as
// the label would. A readout that does not say what it can show has room
// made for its caption.
QStringList WidestReadoutCandidates(const ShownReadout& readout) {
    const QFontMetricsF metrics(readout.label->font());
    std::map<double, QString> textOfWidth;
    const std::vector<std::string> all =
        readout.data->texts ? readout.data->texts() : std::vector{readout.data->caption};
    for (const std::string& text : all) {
        const QString shown = Text(text);
        textOfWidth.emplace(metrics.horizontalAdvance(shown), shown);
    }
    const double widest = textOfWidth.rbegin()->first;
    QStringList candidates;
    for (const auto& [width, text] : textOfWidth) {
        if (width >= widest - 0.5) candidates << text;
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

// The installed face sets digits wider than the panel was measured for, and
// a readout that grows to the left would slide its first digit under the
// drawing area. Every readout keeps one face, condensed only as far as the
// widest text of any needs to end at its place on the panel.
void FitReadouts(const std::vector<ShownReadout>& readouts) {
    const auto room = [](const QLabel* label) {
        return label->geometry().right() + 1 - lesson::kDrawingAreaBox.right();
    };
    std::vector<QStringList> candidates;
    for (const ShownReadout& readout : readouts)
        candidates.push_back(WidestReadoutCandidates(readout));
    // A face narrowed to s % sets its text about s % as wide: start at the
    // stretch that estimate gives, and narrow further only if hinting needs
    // it. Every stretch tried loads a face of its own, which is slow.
    int stretch = 100;
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        const int widest = WidestSizedText(readouts[i].label, candidates[i]);
        if (widest > room(readouts[i].label))
            stretch = std::min(stretch, 100 * room(readouts[i].label) / widest);
    }
    for (; stretch > 50; --stretch) {
        bool fits = true;
        for (std::size_t i = 0; i < readouts.size(); ++i) {
            QLabel* label = readouts[i].label;
            QFont font = label->font();
            font.setStretch(stretch);
            label->setFont(font);
            fits = fits && WidestSizedText(label, candidates[i]) <= room(label);
        }
        if (fits) break;
    }
    for (const ShownReadout& readout : readouts)
        SetReadoutText(readout.label, readout.label->text());
}

bool AnyShown(const std::vector<ShownReadout>& readouts) {
    return std::any_of(readouts.begin(), readouts.end(),
                       [](const ShownReadout& readout) { return !readout.label->isHidden(); });
}

}  // namespace

PanelView::PanelView(QWidget& window, lesson::Panel& data, Act act) : window_(window), data_(data) {
    std::vector<ShownReadout> readouts;
    lesson::ForEachControl(
        data, WidgetBuilder(window, data, act, shows_, widgets_, readouts, parkedFocus_));
    lesson::FitCaptions(data, [this](const lesson::ControlEntry& entry, const std::string& caption,
                                     int pixelSize, bool bold) {
        return CaptionExtentIn(widget(entry.id), Text(caption), pixelSize, bold);
    });
    // Measuring every text the readouts can show is a tenth of the start-up,
    // and the window starts with them hidden: they are fitted when one is
    // first shown, before it is painted.
    fitReadoutsOnceShown_ = [readouts] {
        if (!AnyShown(readouts)) return false;
        FitReadouts(readouts);
        return true;
    };
}

void PanelView::Show() {
    const QString title = Text(data_.windowTitle);
    if (window_.windowTitle() != title) window_.setWindowTitle(title);
    for (const std::function<void()>& show : shows_)
        show();
    if (fitReadoutsOnceShown_ && fitReadoutsOnceShown_()) fitReadoutsOnceShown_ = nullptr;
}

}  // namespace ui
