#include "platform/sdl/desktop_window.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/sdl/display_check.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/event_wait.h"
#include "platform/sdl/unmanaged_window.h"
#include "platform/sdl/window_mapping.h"

namespace kolmera {
namespace {

constexpr int picture_width = Framebuffer::width, picture_height = Framebuffer::height;
constexpr double longest_map_wait = 1.0;  // seconds

// Pixels the program can write itself: 32 bits, eight a channel.
bool writable(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->BitsPerPixel >= 24;
}

}  // namespace

bool DesktopWindow::open(LiveEnd& error) {
    // A full-screen picture on a projector must stay when the teacher clicks on another
    // screen. SIGINT and SIGTERM are the shared part's (control/live_signals.h).
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window surface as plain memory sent to the X server, not a texture on the GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    watch_the_display();
    if (!open_display()) {
        error = LiveEnd::no_display;
        return false;
    }
    // The window that F11 opens: twice the picture's size where that fits with room for
    // the window's frame, else the picture's own size.
    constexpr int frame_allowance = 40;
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * picture_width + frame_allowance &&
        usable.h >= 2 * picture_height + frame_allowance)
        scale = 2;
    window_width_ = picture_width * scale;
    window_height_ = picture_height * scale;
    // Without a window manager SDL would wait for one to carry out full-screen: a plain
    // window of the display's size is the same picture at once.
    managed_ = window_manager_runs();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_width_, window_height_};
    if (managed_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    else if (SDL_GetDisplayBounds(0, &place) == 0) flags |= SDL_WINDOW_BORDERLESS;
    window_ = SDL_CreateWindow("Kolmera", place.x, place.y, place.w, place.h, flags);
    if (!window_) {
        std::fprintf(stderr, "kolmera: no window: %s\n", SDL_GetError());
        error = LiveEnd::refused;
        close();
        return false;
    }
    watch_window(window_);
    // Events the program does not read are not queued, so that they do not wake it.
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_KEYUP,
                        SDL_TEXTEDITING})
        SDL_EventState(type, SDL_IGNORE);
    show_window_within(window_, longest_map_wait);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
}

void DesktopWindow::close() {
    if (shadow_) SDL_FreeSurface(shadow_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(0)) SDL_Quit();  // gives the desktop back as it was
    shadow_ = nullptr;
    window_ = nullptr;
}

void DesktopWindow::toggle_full_screen() {
    full_screen_ = !full_screen_;
    if (managed_) {
        SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else {
        // Without a window manager no window has a frame: only its place changes.
        place_unmanaged_window(window_, full_screen_, window_width_, window_height_);
    }
    SDL_ShowCursor(full_screen_ ? SDL_DISABLE : SDL_ENABLE);
    picture_.redraw();
}

SDL_Surface* DesktopWindow::drawing_surface(SDL_Surface* surface) {
    if (writable(surface->format)) return surface;
    if (!shadow_ || shadow_->w != surface->w || shadow_->h != surface->h) {
        if (shadow_) SDL_FreeSurface(shadow_);
        shadow_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
        picture_.redraw();
    }
    return shadow_;
}

void DesktopWindow::show(const Framebuffer& fb, const ChangedRegions& changes) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    SDL_Surface* target = surface && surface->w > 0 && surface->h > 0 ? drawing_surface(surface) : nullptr;
    if (!target) {
        picture_.redraw();  // the changes are lost: all of it once there is a surface again
        return;
    }
    const SDL_PixelFormat* f = target->format;
    const WindowPixels pixels{static_cast<std::uint32_t*>(target->pixels), target->pitch / 4, target->w,
                              target->h, {f->Rmask, f->Gmask, f->Bmask, f->Amask}};
    std::array<SDL_Rect, ChangedRegions::bands> rects;
    int count = 0;
    for (const ScreenRect& r : picture_.draw(fb, changes, pixels)) {
        SDL_Rect& rect = rects[static_cast<std::size_t>(count++)];
        rect = SDL_Rect{r.x, r.y, r.width, r.height};
        if (target != surface) SDL_BlitSurface(target, &rect, surface, &rect);
    }
    if (count > 0) SDL_UpdateWindowSurfaceRects(window_, rects.data(), count);
}

double DesktopWindow::refresh_period() const {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 20)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

void DesktopWindow::wait_for_event(double seconds) const { kolmera::wait_for_event(window_, seconds); }

}  // namespace kolmera
