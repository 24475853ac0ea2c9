#pragma once

#include <QString>
#include <QWidget>

#include "lesson/caption_fit.h"

namespace ui {

// How much of the window the caption takes in the control's widget, a label,
// a push button, a check box or an option button, as the widget's style lays
// it out at this pixel size (lesson::MeasureCaption).
lesson::CaptionExtent CaptionExtentIn(const QWidget* control, const QString& caption, int pixelSize,
                                      bool bold);

}  // namespace ui
