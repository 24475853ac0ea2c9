/*
 * Opens its own short-lived X connection and has the window manager state its frame sizes for a
 * probe window that is never mapped. The root window's feature list is read first, then the probe
 * is created, the request sent and the probe watched until the answer appears as a property on it.
 * A failed connection, an unsupported request or a late answer gives zero extents.
 */
#include "window_manager_frame.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ui {

namespace {

// A window manager that says it answers does so at once; this only bounds the
// wait for one that does not.
constexpr std::chrono::milliseconds kAnswerWait(500);

// xcb_connect returns an object even when it fails, and that too must go to xcb_disconnect, so
// early returns rely on this.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// xcb hands out replies and events as malloc memory that the caller frees; a null one is simply
// not freed.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The length is asked in 32-bit units, so at most 1024 values are read, while the reply's length
// is in bytes: 16 bytes make 4 values. A property that does not exist has format 0 and gives an
// empty list.
std::vector<std::uint32_t> CardinalProperty(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property, xcb_atom_t type) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Queued events are drained before each poll, because xcb may already have read them off the
// socket, where poll would no longer see them. The deadline is fixed once, so unrelated events
// cannot stretch the wait.
bool WaitForProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (true) {
        while (const auto event = Owned(xcb_poll_for_event(connection))) {
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->window == window && notify->atom == property) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection) != 0) return false;
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

}  // namespace

FrameExtents WindowManagerFrame() {
    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c) != 0) return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) return {};
    const xcb_screen_t& screen = *screens.data;

    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    const std::vector<std::uint32_t> features =
        CardinalProperty(c, screen.root, supported, XCB_ATOM_ATOM);
    // Without this check, a manager that does not know the request would cost the full wait.
    if (std::find(features.begin(), features.end(), request) == features.end()) return {};

    const xcb_window_t probe = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Property changes are selected at creation, before the request goes out, so the answer cannot
    // slip by unnoticed.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen.root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_EVENT_MASK,
                      &events);
    // The window is as fixed in size as the real one, so the manager leaves
    // out the resize handles it would give a resizable one.
    constexpr std::uint32_t kMinAndMaxSize = (1U << 4) | (1U << 5);
    // The first value holds the flags; the four 100s are minimum width and height, then maximum
    // width and height.
    const std::uint32_t sizeHints[18] = {kMinAndMaxSize, 0, 0, 0, 0, 100, 100, 100, 100};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, sizeHints);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(c, 0, screen.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Waiting only reads, so the request must be pushed out first or it could sit in the output
    // buffer.
    xcb_flush(c);

    FrameExtents frame;
    if (WaitForProperty(c, probe, extents)) {
        const std::vector<std::uint32_t> sides =
            CardinalProperty(c, probe, extents, XCB_ATOM_CARDINAL);
        // The property lists left, right, top, bottom, the same order as the fields of
        // FrameExtents.
        if (sides.size() == 4) {
            frame = {static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                     static_cast<int>(sides[2]), static_cast<int>(sides[3])};
        }
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return frame;
}

}  // namespace ui
