// kolmera in a web page. The browser calls in once per animation frame, and the live loop
// (control/live_run.h) goes round once: the replay frames due by then are played, and what
// changed on the screen is put on the canvas. Keys wait for it as the browser reports
// them, taps on the touch keys the same way. The address names the scenario on the screen.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <utility>

#include "control/live_run.h"
#include "platform/web/canvas_pixels.h"
#include "platform/web/key_mapping.h"
#include "platform/web/page_address.h"
#include "platform/web/page_clock.h"
#include "platform/web/page_view.h"
#include "platform/web/touch_keys.h"

using namespace kolmera;

namespace {

// The page's own part of the live loop: keys from the browser's events, the canvas, the
// address.
class PageBuild final : public LiveBuild {
public:
    void type(Key key) { keys_.push(key); }
    bool take_keys(KeyQueue& typed) override {
        while (!keys_.empty()) typed.push(keys_.poll());
        return true;
    }
    // Converts and puts on the canvas only the parts of the screen that changed.
    bool show(const Screen& screen, const ChangedRegions& changes) override {
        changes.for_each_box([&](const PixelBox& part) {
            to_canvas_pixels(screen.framebuffer(), pixels_, part);
            present(pixels_, part);
        });
        return true;
    }
    void way_back_changed(const LiveRun& run) override { write_address(run.first_reading(), run.way_back()); }

private:
    KeyQueue keys_;  // typed since the last animation frame
    CanvasPixels pixels_;
};

std::unique_ptr<LiveRun> run;  // a fresh run is a fresh LiveRun
PageBuild build;

// Plays what is due and shows it; false once the program has ended.
bool play_and_present() {
    if (run->step(build)) return true;
    show_ended();  // a page cannot exit: it says that the program has ended
    show_address_at_end();
    return false;
}

EM_BOOL on_animation_frame(double, void*) { return play_and_present() ? EM_TRUE : EM_FALSE; }

// The scenario of the address, or a fresh one from the clock.
void start_run(bool from_address) {
    bool bad = false;
    ScenarioOptions scenario = from_address ? scenario_in_address(bad) : ScenarioOptions{};
    const float first_reading = scenario.clock.value_or(PageClock().now());
    write_address(first_reading, scenario.keys);  // the keys it is about to type
    run = std::make_unique<LiveRun>(first_reading, RandomSequence::first_build, std::move(scenario.keys));
    show_address_notice(bad);
    show_screen();
    // The intro is on the canvas before the first animation frame.
    if (play_and_present()) emscripten_request_animation_frame_loop(on_animation_frame, nullptr);
}

bool running() { return run && !run->ended(); }

void type(Key key) {
    if (running()) build.type(key);
}

// True prevents the browser's own action for the key.
EM_BOOL on_key_down(int, const EmscriptenKeyboardEvent* event, void*) {
    const KeyPress press{event->key, event->code, event->ctrlKey != 0, event->altKey != 0,
                         event->metaKey != 0};
    const KeyHandling handling = handle_press(press, escape_reaches_page());
    if (handling.toggle_full_screen) {
        toggle_full_screen();
        return EM_TRUE;
    }
    if (!running()) return EM_FALSE;
    type(handling.key);
    return handling.prevent_default ? EM_TRUE : EM_FALSE;
}

EM_BOOL on_start_again(int, const EmscriptenMouseEvent*, void*) {
    if (!running()) start_run(false);
    return EM_TRUE;
}

}  // namespace

int main() {
    set_up_page();
    set_up_touch_keys(type);
    set_up_address_copy();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_key_down);
    emscripten_set_click_callback("#again", nullptr, EM_FALSE, on_start_again);
    start_run(true);
    return 0;
}
