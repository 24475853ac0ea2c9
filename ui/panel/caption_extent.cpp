/*
 * Measures the room a caption would need in a widget at a trial font size and weight, leaving the
 * widget unchanged: the bare text for a label, plus what the style reserves around or before it
 * for a button.
 */
#include "caption_extent.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

namespace {

// Where the style puts a button's caption: inside a push button's bevel,
// after a box's or an option's indicator.
QRect ContentsRect(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(contents, &option, button);
}

}  // namespace

lesson::CaptionExtent CaptionExtentIn(const QWidget* control, const QString& caption, int pixelSize,
                                      bool bold) {
    QFont font = control->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // With no flags set, line breaks count: a two-line caption measures as wide as its longer
    // line.
    const QSize text = QFontMetrics(font).size(0, caption);
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button == nullptr) return {text.width(), text.height()};
    const QRect contents = ContentsRect(button);
    if (qobject_cast<const QPushButton*>(button)) {
        // The bevel is what the contents leave of the widget's present size, so its geometry must
        // be set first: 81 wide with contents of 75 adds 6.
        return {text.width() + control->width() - contents.width(),
                text.height() + control->height() - contents.height()};
    }
    return {contents.left() + text.width(), text.height()};
}

}  // namespace ui
