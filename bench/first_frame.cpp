// Time from starting a program to a given pixel of its window showing a given
// colour on the X server, as a user sees it: exec, map, first frame.
// first_frame X Y RRGGBB PROGRAM [ARGUMENTS...] prints the milliseconds and
// the program's resident memory at that moment, in KiB.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "resident_memory.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

// The window the program maps on the root, waited for.
xcb_window_t MappedWindow(xcb_connection_t* connection) {
    while (const auto event = Owned(xcb_wait_for_event(connection))) {
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->override_redirect == 0) return map->window;
    }
    return XCB_WINDOW_NONE;
}

// The pixel's colour as 0xRRGGBB, or -1 while the window cannot be read.
long PixelOf(xcb_connection_t* connection, xcb_window_t window, int x, int y) {
    const auto image = Owned(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 1, 1, ~0U),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4) return -1;
    const std::uint8_t* bgrx = xcb_get_image_data(image.get());
    return (long{bgrx[2]} << 16) | (long{bgrx[1]} << 8) | bgrx[0];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: first_frame X Y RRGGBB PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const long colour = std::strtol(argv[3], nullptr, 16);

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("first_frame: no X display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[4], argv + 4);
        _exit(127);
    }
    const xcb_window_t window = MappedWindow(connection);
    while (window != XCB_WINDOW_NONE && PixelOf(connection, window, x, y) != colour) {
    }
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long resident = ResidentKib(std::to_string(child));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (window == XCB_WINDOW_NONE) return 1;
    std::printf("%.1f %ld\n", elapsed, resident);
    return 0;
}
