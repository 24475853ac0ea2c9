#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace ui {

// A check box whose click behaviour runs whenever its value changes: on a
// user's click, and at once, nested, when code sets a different value.
// Setting the value it already has runs nothing.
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

// All option buttons of the window as one exclusive group. A button's click
// behaviour runs whenever it becomes the selected one, by the user or by code,
// even while it is disabled; the button that loses its selection runs nothing,
// and selecting the selected button runs nothing.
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

// Tool buttons show with a bold caption while their tool is on.
void SetFontBold(QPushButton* button, bool bold);
bool FontBold(const QPushButton* button);

}  // namespace ui
