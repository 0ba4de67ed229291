#include "platform/sdl/display_check.h"

#include <SDL.h>

#include <cstring>

namespace kolmera {

bool open_display(std::string& error) {
    error = "no display to show the picture on; in a terminal, run kolmera-term";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // SDL_VIDEODRIVER, as SDL read it
    const bool unseen =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (unseen && !(asked && std::strstr(asked, driver))) {
        SDL_Quit();
        return false;
    }
    error.clear();
    return true;
}

}  // namespace kolmera
