#include "display_check.h"

#include <QByteArray>
#include <QFileInfo>
#include <QRegularExpression>

namespace ui {

bool DisplayAvailable() {
    // A platform chosen by hand (offscreen, vnc, ...) needs no desktop.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) return false;
    // A local X display ":N" listens on its socket; a stale DISPLAY has none.
    static const QRegularExpression local(QStringLiteral("^:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch()) return true;
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + match.captured(1));
}

}  // namespace ui
