#include "platform/sdl/event_pump.h"

#include "platform/sdl/desktop_keys.h"

namespace kolmera {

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
                if (!event.key.repeat) window.toggle_full_screen();
            } else {
                keys.push(key_from_press(event.key.keysym.sym, (event.key.keysym.mod & KMOD_NUM) != 0));
            }
            break;
        case SDL_TEXTINPUT:
            push_typed_text(keys, event.text.text);
            break;
        case SDL_WINDOWEVENT:
            window.needs_redraw();  // resized, exposed, shown, moved to another display
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window.lost_textures();
            break;
        default:
            break;
        }
    }
    return !quit;
}

}  // namespace kolmera
