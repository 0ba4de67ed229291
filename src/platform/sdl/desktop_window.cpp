#include "platform/sdl/desktop_window.h"

#include <algorithm>

#include "platform/palette.h"

namespace kolmera {
namespace {

constexpr int picture_width = Framebuffer::width, picture_height = Framebuffer::height;

SDL_Renderer* create_renderer(SDL_Window* window) {
    // Presenting with vsync paces the program to the display; a renderer without it, or
    // without render targets, still shows the picture.
    const Uint32 wishes[] = {
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_TARGETTEXTURE,
        0,
    };
    for (Uint32 flags : wishes)
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    return nullptr;
}

}  // namespace

bool DesktopWindow::open(std::string& error) {
    // A full-screen picture on a projector must stay when the teacher clicks on another
    // screen. (SDL turns Ctrl+C and SIGTERM into a request to quit, as closing the window.)
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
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
    window_ = SDL_CreateWindow("Kolmera", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               picture_width * scale, picture_height * scale,
                               SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE |
                                   SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = create_renderer(window_);
    if (renderer_)
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, picture_width, picture_height);
    if (!picture_) {
        error = std::string("no window: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0)
            largest_texture_ = std::min(info.max_texture_width, info.max_texture_height);
        if (!(info.flags & SDL_RENDERER_TARGETTEXTURE)) largest_texture_ = picture_width;
    }
    // Shown only now: a renderer may have to make the window anew.
    SDL_ShowWindow(window_);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
}

void DesktopWindow::close() {
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(0)) SDL_Quit();  // gives the desktop back as it was
    enlarged_ = picture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
}

void DesktopWindow::toggle_full_screen() {
    full_screen_ = !full_screen_;
    SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(full_screen_ ? SDL_DISABLE : SDL_ENABLE);
    redraw_ = true;
}

void DesktopWindow::lost_textures() {
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    enlarged_ = nullptr;
    redraw_ = true;
}

void DesktopWindow::update_picture(const Framebuffer& fb) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture_, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < picture_height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < picture_width; ++x) row[x] = 0xFF000000u | palette[fb.at(x, y) & 15];
    }
    SDL_UnlockTexture(picture_);
}

// The enlarged picture at the whole scale the window asks for, made anew when it changes.
bool DesktopWindow::enlarge_picture() {
    const int w = picture_width * box_.whole_scale, h = picture_height * box_.whole_scale;
    int have_w = 0, have_h = 0;
    if (enlarged_ && (SDL_QueryTexture(enlarged_, nullptr, nullptr, &have_w, &have_h) != 0 ||
                      have_w != w || have_h != h)) {
        SDL_DestroyTexture(enlarged_);
        enlarged_ = nullptr;
    }
    if (!enlarged_) {
        enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, w, h);
        if (!enlarged_) return false;
        SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(renderer_, enlarged_) != 0) return false;
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

bool DesktopWindow::show(const Framebuffer& fb) {
    if (!redraw_ && shown_once_ && fb.pixels_written == shown_pixels_written_) return false;
    update_picture(fb);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    box_ = letterbox_for(width, height, largest_texture_);

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect target{box_.x, box_.y, box_.width, box_.height};
    if (box_.exact || !enlarge_picture()) SDL_RenderCopy(renderer_, picture_, nullptr, &target);
    else SDL_RenderCopy(renderer_, enlarged_, nullptr, &target);
    SDL_RenderPresent(renderer_);

    redraw_ = false;
    shown_once_ = true;
    shown_pixels_written_ = fb.pixels_written;
    return true;
}

double DesktopWindow::refresh_period() const {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 20)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

}  // namespace kolmera
