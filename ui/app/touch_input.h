#pragma once

#include <QObject>
#include <QTouchEvent>

namespace ui {

class MainWindow;

// The fingers on the drawing area, handed to the lesson, which reads two or
// three tapped together as undo or redo. Qt still makes the first finger's
// mouse events, which reach the drawing area as the pointer's; the touches
// are read before Qt delivers them, on the window that shows the lesson.
class TouchInput : public QObject {
    Q_OBJECT

  public:
    explicit TouchInput(MainWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool ShowsTheLesson(const QObject* window) const;
    void HandOn(const QTouchEvent& touch);

    MainWindow& window_;
    // Whether the fingers now down began on the drawing area.
    bool following_ = false;
};

}  // namespace ui
