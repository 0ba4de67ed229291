// The program's window: full-screen on the current display at start (the desktop's own
// mode, never a mode switch; a plain window of the display's size where no window manager
// runs), or a resizable window; the 640 x 480 picture letterboxed in it. The picture is
// drawn by the program itself into SDL's window surface, no GPU involved, and only the
// parts that changed are scaled and sent to the screen. No mouse cursor over the
// full-screen picture.
#pragma once

#include <SDL.h>

#include <string>

#include "control/live_run.h"
#include "platform/picture/window_picture.h"
#include "platform/screen/framebuffer.h"

namespace kolmera {

class DesktopWindow {
public:
    // Opens the display and the window; false with `error` set (`LiveEnd::no_display`, or
    // `refused` after its own line) when either cannot be had.
    bool open(LiveEnd& error);
    void close();
    ~DesktopWindow() { close(); }

    void toggle_full_screen();
    // The window changed (resized, exposed, moved to another display): draw it anew.
    void needs_redraw() { picture_.redraw(); }

    // Shows what changed in the framebuffer, or all of it when the window needs it; nothing
    // when nothing changed.
    void show(const Framebuffer& fb, const ChangedRegions& changes);

    // How long a display refresh lasts, in seconds.
    double refresh_period() const;
    // Sleeps `seconds`, or less when an event comes (platform/sdl/event_wait.h).
    void wait_for_event(double seconds) const;

private:
    // The surface the picture is drawn into, the window's own or a 32-bit copy where its
    // pixels are of another size.
    SDL_Surface* drawing_surface(SDL_Surface* surface);

    SDL_Window* window_ = nullptr;
    SDL_Surface* shadow_ = nullptr;  // where the window surface's pixels are not 32-bit
    WindowPicture picture_;
    int window_width_ = 0, window_height_ = 0;  // the window that F11 opens
    bool managed_ = true;  // a window manager runs
    bool full_screen_ = true;
};

}  // namespace kolmera
