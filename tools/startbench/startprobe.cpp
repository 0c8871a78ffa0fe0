// SPDX-License-Identifier: MIT
// Starts one program on the current X display and reports how long it took until its
// window was mapped and until that window was first painted in full, and its peak memory
// up to then. It learns both moments from the X server's own events (map notifications
// on the root window, damage reports on the new window), so nothing polls.
//
//   startprobe [--timeout SECONDS] PROGRAM [ARGS...]
//   prints one line: "<ms to map> <ms to first full paint> <peak RSS in KiB> <CPU ms>"
// The CPU time (user and system, from the kernel's accounting of the ended program) runs
// a little past the paint, until the program has taken its stop signal.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct TopLevel
{
    int width = 0;
    int height = 0;
    bool mapped = false;
    double mappedAt = 0;
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The child's peak resident set so far, from the kernel's high-water mark.
long peakRssKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Ends the program and returns the CPU time it used, in milliseconds.
double stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char *argv[])
{
    int arg = 1;
    double timeoutSeconds = 30;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--timeout") == 0) {
        timeoutSeconds = std::atof(argv[arg + 1]);
        arg += 2;
    }
    if (arg >= argc) {
        std::fprintf(stderr, "usage: startprobe [--timeout SECONDS] PROGRAM [ARGS...]\n");
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startprobe: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startprobe: the display has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                        nullptr));

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server watches the root window before the program starts.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[arg], argv + arg);
        std::perror("startprobe: exec");
        _exit(127);
    }
    if (pid < 0) {
        std::perror("startprobe: fork");
        return 2;
    }

    std::map<xcb_window_t, TopLevel> windows;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        if (msSince(start) > timeoutSeconds * 1000) {
            std::fprintf(stderr, "startprobe: no window painted within %g s\n", timeoutSeconds);
            stop(pid);
            return 1;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startprobe: the program ended before showing a window\n");
            return 1;
        }
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection)) {
                stop(pid);
                return 2;
            }
            poll(&fd, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation on, so that no paint before its mapping is missed.
            auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (e->parent == root && !e->override_redirect) {
                windows[e->window] = {e->width, e->height, false, 0};
                xcb_damage_create(connection, xcb_generate_id(connection), e->window,
                                  XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
                xcb_flush(connection);
            }
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            auto *e = reinterpret_cast<xcb_configure_notify_event_t *>(event);
            if (auto it = windows.find(e->window); it != windows.end()) {
                it->second.width = e->width;
                it->second.height = e->height;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (auto it = windows.find(e->window); it != windows.end() && !it->second.mapped) {
                it->second.mapped = true;
                it->second.mappedAt = msSince(start);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            // The bounding box of everything drawn so far; the window counts as shown once
            // it has been drawn over in full while mapped.
            auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            const double paintedAt = msSince(start);
            auto it = windows.find(e->drawable);
            if (it != windows.end() && it->second.mapped && e->area.x <= 0 && e->area.y <= 0 &&
                e->area.x + e->area.width >= it->second.width &&
                e->area.y + e->area.height >= it->second.height) {
                const long peak = peakRssKib(pid);
                free(event);
                const double cpu = stop(pid);
                std::printf("%.1f %.1f %ld %.0f\n", it->second.mappedAt, paintedAt, peak, cpu);
                xcb_disconnect(connection);
                return 0;
            }
        }
        free(event);
    }
}
