// A desktop of its own for one test: a virtual X server on a free display number, with a
// window manager, so that full-screen and closing a window work as on a real desktop, or
// bare, as a kiosk started with xinit. The tests' DISPLAY points at it while it lives.
// KOLMERA_VIRTUAL_DISPLAY (":42") fixes the display number; one in use leaves it not ready.
#pragma once

#include <string>

#include "child_process.h"

namespace kolmera::testing {

enum class WindowManager { openbox, none };

class VirtualDesktop {
public:
    VirtualDesktop(int width, int height, WindowManager manager = WindowManager::openbox);
    ~VirtualDesktop();
    bool ready() const { return ready_; }
    const std::string& display() const { return display_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Ends the X server under whatever still runs on it, as a crash or a logout would.
    void end_server();

private:
    int width_, height_;
    std::string display_;
    ChildProcess server_;
    ChildProcess window_manager_;
    bool ready_ = false;
};

}  // namespace kolmera::testing
