/*
 * Ties the desktop window and its event pump to the calls of the shared live loop, and hands the
 * build over once its window is open.
 */
#include "platform/sdl/desktop_run.h"

#include <memory>

#include "platform/sdl/desktop_window.h"
#include "platform/sdl/event_pump.h"

namespace kolmera {
namespace {

class DesktopBuild final : public PacedBuild {
public:
    bool open(LiveEnd& error) { return window_.open(error); }
    bool take_keys(KeyQueue& typed) override { return pump_events(window_, typed); }
    bool show(const Screen& screen, const ChangedRegions& changes) override {
        window_.show(screen.framebuffer(), changes);
        return true;
    }
    double refresh_period() override { return window_.refresh_period(); }
    bool wait(double seconds) override {
        window_.wait_for_event(seconds);
        return true;
    }

private:
    DesktopWindow window_;
};

}  // namespace

BuildOpening open_desktop_build() {
    auto build = std::make_unique<DesktopBuild>();
    LiveEnd error = LiveEnd::refused;
    // Returning here destroys the build, and its window's destructor closes whatever had been
    // started before the failure.
    if (!build->open(error)) return {nullptr, error};
    return {std::move(build)};
}

}  // namespace kolmera
