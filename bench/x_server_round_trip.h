#pragma once

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

// A round trip to the X server: every request sent before it, the pushed
// pixels included, has been carried out when it returns. Elsewhere than on
// an X server it returns at once.
inline void WaitForXServer() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
