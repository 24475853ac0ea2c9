#pragma once

#include <QFocusFrame>
#include <map>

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

}  // namespace ui
