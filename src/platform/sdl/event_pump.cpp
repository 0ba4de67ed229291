/*
 * Empties SDL's queue without waiting and handles the events in arrival order, so keys enter the
 * KeyQueue in the order they were typed. A quit request only sets a flag: the events behind it are
 * still handled before the caller hears of it.
 */
#include "platform/sdl/event_pump.h"

#include "platform/sdl/desktop_keys.h"

namespace kolmera {
namespace {

// The window's pixels must be drawn again: resized, exposed, shown, on another display.
bool shows_anew(Uint8 window_event) {
    switch (window_event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool pump_events(DesktopWindow& window, KeyQueue& keys) {
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == full_screen_toggle) {
                // A held key repeats, and acting on the repeats would flip the window back and
                // forth. They are dropped here and never become keys.
                if (!event.key.repeat) window.toggle_full_screen();
            } else {
                keys.push(key_from_press(event.key.keysym.sym, (event.key.keysym.mod & KMOD_NUM) != 0));
            }
            break;
        case SDL_TEXTINPUT:
            push_typed_text(keys, event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (shows_anew(event.window.event)) window.needs_redraw();
            break;
        default:
            break;
        }
    }
    return !quit;
}

}  // namespace kolmera
