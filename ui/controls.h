#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace ui {

// The widget of a lesson::CheckBox: its click behaviour runs on Qt's
// toggled, which fires exactly when the lesson's box runs its own.
class CheckBox : public QCheckBox {
    Q_OBJECT

  public:
    CheckBox(const QString& caption, QWidget* parent);

    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) { setChecked(value != 0); }
    void OnClick(std::function<void()> behaviour) { click_ = std::move(behaviour); }

  private:
    std::function<void()> click_;
};

// The widgets of lesson::OptionGroup, in one exclusive QButtonGroup: a
// button's click behaviour runs on its toggled(true), which fires exactly
// when the lesson's group runs it.
class OptionGroup {
  public:
    explicit OptionGroup(QObject* owner);

    void Add(QRadioButton* button);
    void OnClick(QRadioButton* button, std::function<void()> behaviour);
    void Select(QRadioButton* button) { button->setChecked(true); }
    QRadioButton* Selected() const;

  private:
    QButtonGroup* group_;
};

// The caption weight that shows lesson::Button::bold.
void SetFontBold(QPushButton* button, bool bold);
bool FontBold(const QPushButton* button);

}  // namespace ui
