#include "platform/sdl/desktop_run.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "control/live_run.h"
#include "platform/options/farewell_line.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/event_pump.h"

namespace kolmera {
namespace {

// The way back, as the desktop program prints it.
std::string way_back_line(const LiveRun& run) { return run.way_back_line() + "\n"; }

class DesktopBuild final : public PacedBuild {
public:
    explicit DesktopBuild(DesktopWindow& window) : window_(window) {}
    bool take_keys(KeyQueue& typed) override { return pump_events(window_, typed); }
    bool show(const Screen& screen, const ChangedRegions& changes) override {
        window_.show(screen.framebuffer(), changes);
        return true;
    }
    // Kept ready for the end that comes when the display goes away (platform/sdl/display_loss.h).
    void way_back_changed(const LiveRun& run) override { prepare_farewell(way_back_line(run)); }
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
    LiveRun run(first_reading, BuildKind::first, std::move(start_keys));
    prepare_farewell(way_back_line(run));
    DesktopBuild build(window);
    const int status = run.run(build).value_or(0);
    window.close();
    std::fputs(way_back_line(run).c_str(), stderr);
    return status;
}

}  // namespace kolmera
