#include "platform/sdl/display_check.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace kolmera {
namespace {

// The display's variables, read through SDL as SDL itself reads them.
bool set(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

bool absolute(const char* name) {
    const char* value = SDL_getenv(name);
    return value && value[0] == '/';
}

// Wayland's library finds its display in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a whole
// path or WAYLAND_SOCKET an open connection; without either it cannot connect, and says so
// on stderr before the program could say anything.
bool wayland_reachable() {
    return absolute("XDG_RUNTIME_DIR") || absolute("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET");
}

// SDL's video drivers in SDL's order, the X server first where DISPLAY names one, without
// those that cannot show anything here.
std::string drivers_to_try() {
    std::string x11, others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || (name == "wayland" && !wayland_reachable())) continue;
        std::string& list = name == "x11" && set("DISPLAY") ? x11 : others;
        list += (list.empty() ? "" : ",") + name;
    }
    return x11.empty() || others.empty() ? x11 + others : x11 + "," + others;
}

}  // namespace

bool open_display() {
    const char* asked_hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // SDL_VIDEODRIVER, as SDL read it
    const std::string asked = asked_hint ? asked_hint : "";
    if (asked.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers_to_try().c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool unseen =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (unseen && asked.find(driver) == std::string::npos) {
        SDL_Quit();
        return false;
    }
    return true;
}

}  // namespace kolmera
