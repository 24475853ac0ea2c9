#pragma once

#include <QObject>
#include <QRect>

class QShortcut;
class QWidget;

namespace ui {

// Full screen for a projection: F11 switches it on and off at the present
// scale, Escape leaves it. The client area keeps its layout and sits centred
// on the window's own background, the panel colour.
class FullScreen : public QObject {
    Q_OBJECT

  public:
    // For `window`, whose client area is `clientSize` pixels; it goes with
    // the window.
    FullScreen(QWidget& window, QSize clientSize);

    // Where the client area lies in the window: the corner, but for full screen.
    QRect clientRect() const { return {clientOffset_, clientSize_}; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Toggle();
    void Leave();
    void FixSizeOnceBack(QWidget& shown);
    QWidget& ShownWindow();
    void CentreClientArea(QSize windowSize);

    QWidget& window_;
    const QSize clientSize_;
    QShortcut* leave_;
    // Set from leaving full screen until the window has its size back.
    bool leaving_ = false;
    QPoint clientOffset_;
};

}  // namespace ui
