#include "platform/sdl/desktop_run.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "control/live_run.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/event_pump.h"

namespace kolmera {
namespace {

class DesktopBuild final : public PacedBuild {
public:
    explicit DesktopBuild(DesktopWindow& window) : window_(window) {}
    bool take_keys(KeyQueue& typed) override { return pump_events(window_, typed); }
    bool show(const Screen& screen, const ChangedRegions& changes) override {
        window_.show(screen.framebuffer(), changes);
        return true;
    }
    double refresh_period() override { return window_.refresh_period(); }
    bool wait(double seconds) override {
        // Whole milliseconds, rounded up: a wait of none would spin until the refresh.
        SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000.0))));
        return true;
    }

private:
    DesktopWindow& window_;
};

}  // namespace

int run_desktop(float first_reading, std::vector<Key> start_keys) {
    DesktopWindow window;
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr, "kolmera: %s\n", error.c_str());
        return 1;
    }
    LiveRun run(first_reading, RandomSequence::first_build, std::move(start_keys));
    DesktopBuild build(window);
    const int status = run.run(build).value_or(0);
    window.close();
    std::fprintf(stderr, "%s\n", run.way_back_line("kolmera").c_str());
    return status;
}

}  // namespace kolmera
