// kolmera: the collision of two particles on the desktop, full-screen. `kolmera --help`
// tells its options: the clock's first reading and keys to type after start.
#include "control/live_main.h"
#include "platform/sdl/desktop_run.h"

int main(int argc, char** argv) {
    return kolmera::live_main({argv + 1, argv + argc}, kolmera::BuildKind::first, kolmera::open_desktop_build);
}
