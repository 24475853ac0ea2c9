#pragma once

#include <QFocusFrame>
#include <QPointer>
#include <map>
#include <vector>

namespace ui {

// A clear ring just inside the edge of whichever control of the window has
// the focus, push buttons included; the styles' own focus marks are faint.
// It shows while the keyboard is in use, from any key until the next press
// of the pointer, a finger or a pen: a teacher who clicks a button or the
// drawing area sees the window as it always looked.
// A control listed in `shownAround` has its ring on another widget instead
// (the drawing surface's ring lies on the frame around it, off the picture).
// As a focus frame it is left out of what assistive technology reads, and
// the pointer goes through it.
class FocusRing : public QFocusFrame {
    Q_OBJECT

  public:
    FocusRing(QWidget* window, std::map<QWidget*, QWidget*> shownAround);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Follow(QWidget* focused);

    std::map<QWidget*, QWidget*> shownAround_;
    bool keyboardInUse_ = false;
};

// Hides the window's focus marks (the ring, the keyboard's selection) while
// it lives: a picture of the window, such as the printed page, shows the
// figure and the panel, not where the keyboard happens to be.
class FocusMarksHidden {
  public:
    explicit FocusMarksHidden(QWidget* window);
    ~FocusMarksHidden();
    FocusMarksHidden(const FocusMarksHidden&) = delete;
    FocusMarksHidden& operator=(const FocusMarksHidden&) = delete;

  private:
    std::vector<QPointer<QFocusFrame>> hidden_;
};

}  // namespace ui
