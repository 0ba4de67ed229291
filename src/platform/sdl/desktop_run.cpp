#include "platform/sdl/desktop_run.h"

#include <cstdio>
#include <memory>

#include "control/frame_pacing.h"
#include "control/program.h"
#include "platform/local_time.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/refresh_pacing.h"

namespace kolmera {

int run_desktop(Clock& clock) {
    DesktopWindow window;
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr, "kolmera: %s\n", error.c_str());
        return 1;
    }
    SplitMix64Random random;
    const auto program = std::make_unique<Program>(clock, random);
    FramePacer pacer;
    RefreshPacing pacing(window.refresh_period());

    // Once per display refresh: the keys typed, the frames due, the picture.
    while (pump_events(window, program->keys())) {
        play_frames(*program, pacer.frames_due(monotonic_seconds()));
        if (program->ended()) break;
        const bool presented = window.show(program->framebuffer());
        pacing.set_period(window.refresh_period());
        pacing.wait_for_next_refresh(monotonic_seconds(), presented);
    }
    window.close();
    return program->ended() ? program->exit_status() : 0;
}

}  // namespace kolmera
