#pragma once

#include <QFocusFrame>
#include <QPointer>
#include <map>
#include <vector>

namespace ui {

// A clear ring just inside the edge of whichever control of the window has
// the focus, push buttons included; the styles' own focus marks are faint.
// A control listed in `shownAround` has its ring on another widget instead
// (the drawing surface's ring lies on the frame around it, off the picture).
// As a focus frame it is left out of what assistive technology reads, and
// the pointer goes through it.
class FocusRing : public QFocusFrame {
  public:
    FocusRing(QWidget* window, std::map<QWidget*, QWidget*> shownAround);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Follow(QWidget* focused);

    std::map<QWidget*, QWidget*> shownAround_;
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
