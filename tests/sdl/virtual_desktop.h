// A desktop of its own for one test: a virtual X server on a free display number, with a
// window manager, so that full-screen and closing a window work as on a real desktop. The
// tests' DISPLAY points at it while it lives.
#pragma once

#include <string>

#include "child_process.h"

namespace kolmera::testing {

class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();
    bool ready() const { return ready_; }
    const std::string& display() const { return display_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    std::string display_;
    ChildProcess server_;
    ChildProcess window_manager_;
    bool ready_ = false;
};

}  // namespace kolmera::testing
