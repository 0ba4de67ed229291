// The program's window: full-screen on the current display at start (the desktop's own
// mode, never a mode switch), or a resizable window; the 640 x 480 picture letterboxed in it
// and presented once per display refresh. No mouse cursor over the full-screen picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/framebuffer.h"
#include "platform/sdl/letterbox.h"

namespace kolmera {

class DesktopWindow {
public:
    // Opens the window; false with `error` set when the display cannot be had.
    bool open(std::string& error);
    void close();
    ~DesktopWindow() { close(); }

    void toggle_full_screen();
    // The window changed (resized, exposed, moved to another display): draw it anew.
    void needs_redraw() { redraw_ = true; }
    // The renderer lost its render targets (a graphics device reset).
    void lost_textures();

    // Shows the framebuffer when it has changed since the last showing, or when the window
    // needs it; false when nothing was shown.
    bool show(const Framebuffer& fb);

    // How long a display refresh lasts, in seconds.
    double refresh_period() const;
    SDL_Window* window() const { return window_; }

private:
    void update_picture(const Framebuffer& fb);
    bool enlarge_picture();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;   // 640 x 480, the framebuffer in colour
    SDL_Texture* enlarged_ = nullptr;  // the picture enlarged by a whole number
    Letterbox box_;
    int largest_texture_ = 4096;
    bool full_screen_ = true;
    bool redraw_ = true;
    bool shown_once_ = false;
    std::uint64_t shown_pixels_written_ = 0;
};

}  // namespace kolmera
