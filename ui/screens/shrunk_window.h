#pragma once

#include <QGraphicsView>

namespace ui {

// The window on a screen smaller than itself: the whole window, working as
// ever, shown through a view at a scale below 1. Qt's own scale cannot go
// below 1 for widgets (its painter never paints smaller than the logical
// size), so the view scales the window's painting and maps the pointer back.
// The window keeps its own size inside: its layout, the raster and the
// printed page stay as they are.
class ShrunkWindow : public QGraphicsView {
    Q_OBJECT

  public:
    // Shows `window`, whose client area is `clientSize` pixels, at `scale`.
    ShrunkWindow(QWidget& window, QSize clientSize, double scale);
    // Gives the window back before the scene would delete it with the proxy.
    ~ShrunkWindow() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    QGraphicsProxyWidget* proxy_;
};

}  // namespace ui
