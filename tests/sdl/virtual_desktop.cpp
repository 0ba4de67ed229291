#include "virtual_desktop.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kolmera::testing {
namespace {

// The display number the server writes once it accepts clients; empty if it never does.
std::string read_display_number(int fd, double seconds) {
    std::string number;
    const double until = seconds_now() + seconds;
    while (seconds_now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char c;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

// True once the window manager manages windows: a window of ours gets mapped, which only
// the manager does once it redirects the root's children to itself. A manager that has
// only just announced itself may still lose a window's request to be shown: then a new
// window is tried.
bool manages_a_window(double seconds) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XMapWindow(display, window);
    XFlush(display);
    const bool mapped = eventually([&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    }, seconds);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return mapped;
}

}  // namespace

VirtualDesktop::VirtualDesktop(int width, int height, WindowManager manager) : width_(width), height_(height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // -displayfd: the server picks a free display itself, so parallel tests never collide,
    // unless KOLMERA_VIRTUAL_DISPLAY fixes one (":42"), as figures beside other servers may.
    std::vector<std::string> command{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     std::to_string(width) + "x" + std::to_string(height) + "x24",
                                     "-br", "-nolisten", "tcp", "-noreset"};
    if (const char* fixed = std::getenv("KOLMERA_VIRTUAL_DISPLAY"); fixed && *fixed)
        command.insert(command.begin() + 1, fixed[0] == ':' ? fixed : ":" + std::string(fixed));
    server_ = ChildProcess(command, {}, fds[1]);
    close(fds[1]);
    const std::string number = read_display_number(fds[0], 60.0);
    close(fds[0]);
    if (number.empty()) return;
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    if (manager == WindowManager::none) {
        ready_ = run_command({"xwininfo", "-root"}).status == 0;
        return;
    }
    window_manager_ = ChildProcess({"openbox", "--sm-disable"});
    ready_ = eventually([] { return run_command({"wmctrl", "-m"}).status == 0; }, 60.0) &&
             eventually([] { return manages_a_window(1.0); }, 60.0);
}

void VirtualDesktop::end_server() { server_.end(); }

VirtualDesktop::~VirtualDesktop() {
    window_manager_.end();
    server_.end();
    unsetenv("DISPLAY");
}

}  // namespace kolmera::testing
