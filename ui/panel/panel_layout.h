#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <string_view>

namespace ui {

// Where a panel control sits on the window and how its caption looks.
struct WidgetPlace {
    QRect box;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Colours a control shows instead of the window's, where it has them.
    QColor text;
    QColor background;
};

// The place of the control with this id, in window pixels.
WidgetPlace PlaceOf(std::string_view id);

}  // namespace ui
