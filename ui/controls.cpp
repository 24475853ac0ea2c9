#include "controls.h"

namespace ui {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    // toggled fires for a user's click and for a changed value set in code,
    // synchronously, and never when the value stays the same.
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (click_) click_();
    });
}

OptionGroup::OptionGroup(QObject* owner) : group_(new QButtonGroup(owner)) {
    group_->setExclusive(true);
}

void OptionGroup::Add(QRadioButton* button) {
    // The group, not the parent widget, decides which buttons exclude each
    // other. The buttons stay auto-exclusive, as option buttons are, so that
    // assistive technology reports them as radio buttons, not check boxes.
    group_->addButton(button);
}

void OptionGroup::OnClick(QRadioButton* button, std::function<void()> behaviour) {
    // Only the button that becomes selected reacts; toggled(false) of the one
    // losing its selection is ignored.
    QObject::connect(button, &QRadioButton::toggled, button,
                     [behaviour = std::move(behaviour)](bool selected) {
                         if (selected) behaviour();
                     });
}

QRadioButton* OptionGroup::Selected() const {
    return qobject_cast<QRadioButton*>(group_->checkedButton());
}

void SetFontBold(QPushButton* button, bool bold) {
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
}

bool FontBold(const QPushButton* button) {
    return button->font().bold();
}

}  // namespace ui
