#include "platform/sdl/desktop_run.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "control/frame_pacing.h"
#include "control/program.h"
#include "platform/fixed_start_clock.h"
#include "platform/local_time.h"
#include "platform/scenario_options.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/display_check.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/refresh_pacing.h"

namespace kolmera {

int run_desktop(float first_reading, std::vector<Key> start_keys) {
    DesktopWindow window;
    std::string error;
    if (!open_display(error) || !window.open(error)) {
        std::fprintf(stderr, "kolmera: %s\n", error.c_str());
        return 1;
    }
    FixedStartClock clock(first_reading);
    SplitMix64Random random;
    const auto program = std::make_unique<Program>(clock, random, std::move(start_keys));
    FramePacer pacer;
    RefreshPacing pacing(window.refresh_period());

    // Once per display refresh, or sooner for a key: the keys typed, the frames due, what
    // changed in the picture.
    while (pump_events(window, program->typed_keys())) {
        play_frames(*program, pacer.frames_due(monotonic_seconds()));
        if (program->ended()) break;
        window.show(program->framebuffer(), program->take_changes());
        pacing.set_period(window.refresh_period());
        wait_for_refresh_or_event(pacing);
    }
    window.close();
    std::fprintf(stderr, "%s\n", scenario_command("kolmera", first_reading, program->way_back()).c_str());
    return program->ended() ? program->exit_status() : 0;
}

}  // namespace kolmera
