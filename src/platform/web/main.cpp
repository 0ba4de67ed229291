// kolmera in a web page. The browser calls in once per animation frame, and the live loop
// (control/live_run.h) goes round once: the replay frames due by then are played, and what
// changed on the screen is put on the canvas. While keys given at start remain to be typed,
// it also goes round between the animation frames, as soon as the browser has handled its
// events, as the live loop of a window goes round again without waiting for the refresh.
// Keys go into the program's queue as the browser reports them, taps on the touch keys the
// same way. The
// address names the scenario on the screen; the screen's text stands beside the canvas.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "control/live_run.h"
#include "platform/time/local_time.h"
#include "platform/screen/screen.h"
#include "platform/web/canvas_pixels.h"
#include "platform/web/key_mapping.h"
#include "platform/web/page_address.h"
#include "platform/web/page_clock.h"
#include "platform/web/page_view.h"
#include "platform/web/readable_text.h"
#include "platform/web/rewrite_pacing.h"
#include "platform/web/touch_keys.h"

using namespace kolmera;

// In page_library.js.
extern "C" void go_round_soon();

namespace {

// The page's own part of the live loop: keys from the browser's events, the canvas, the
// address.
class PageBuild final : public LiveBuild {
public:
    // The rounds between animation frames put nothing on the canvas: the next animation
    // frame puts all of it there.
    bool presenting = true;
    RewritePacing address;

    // The keys go into the program's queue as the browser reports them (type() below).
    bool take_keys(KeyQueue&) override { return true; }
    // Converts and puts on the canvas only the parts of the screen that changed.
    bool show(const Screen& screen, const ChangedRegions& changes) override {
        screen_ = &screen;
        const Framebuffer& fb = screen.framebuffer();
        if (!presenting) {
            owes_whole_screen_ = owes_whole_screen_ || !changes.empty();
        } else if (owes_whole_screen_) {
            owes_whole_screen_ = false;
            to_canvas_pixels(fb, pixels_);
            present(pixels_, whole_screen);
        } else {
            changes.for_each_box([&](const PixelBox& part) {
                to_canvas_pixels(fb, pixels_, part);
                present(pixels_, part);
            });
        }
        return true;
    }
    void way_back_changed(const LiveRun&) override { address.changed(); }
    // The text printed on the screen as last shown: rows of Screen::columns characters.
    std::string printed() const {
        std::string text(Screen::rows * Screen::columns, ' ');
        for (int row = 1; row <= Screen::rows; ++row)
            for (int column = 1; column <= Screen::columns; ++column)
                if (const char c = screen_->printed_at(row, column); c != 0)
                    text[(row - 1) * Screen::columns + column - 1] = c;
        return text;
    }

private:
    CanvasPixels pixels_;
    bool owes_whole_screen_ = false;
    const Screen* screen_ = nullptr;  // the screen last shown
};

std::unique_ptr<LiveRun> run;  // a fresh run is a fresh LiveRun
PageBuild build;
RewritePacing text_pacing;
std::string text_shown;  // as the screen reader has it
bool animating = false;    // the browser calls in at every animation frame
// The keys of the address say how far they are typed once they take longer than this.
constexpr double progress_after_seconds = 0.5;
double typing_since = -1;  // when the rounds of start keys began; -1 while none are typed
int progress_shown = -1;   // the per cent on the page; -1 for none
bool round_asked = false;  // and in a task of its own, soon

bool running() { return run && !run->ended(); }

// The address and the screen's text follow the program, as often as their pacing allows.
void keep_address_and_text(bool ending, double now) {
    const bool typing = run->typing_start_keys();
    if (ending ? build.address.take_waiting() : build.address.due(now, typing))
        write_address(run->first_reading(), run->way_back());
    if (ending || typing) return;
    const std::string printed = build.printed();
    if (printed != text_shown) text_pacing.changed();
    if (text_pacing.due(now, false)) {
        text_shown = printed;
        show_text(readable_rows(printed, Screen::columns));
    }
}

// While the keys of the address take long to type, the page says how far they are.
void keep_progress(bool typing, double now) {
    if (typing && typing_since < 0) typing_since = now;
    if (!typing) typing_since = -1;
    const int percent = typing && now - typing_since >= progress_after_seconds ? run->start_keys_typed_percent() : -1;
    if (percent == progress_shown) return;
    progress_shown = percent;
    if (percent < 0) hide_progress();
    else show_progress(percent);
}

// Plays what is due and shows it; false once the program has ended.
bool go_round(bool presenting) {
    build.presenting = presenting;
    const bool going_on = run->step(build);
    const double now = monotonic_seconds();
    keep_address_and_text(!going_on, now);
    keep_progress(going_on && run->typing_start_keys(), now);
    if (!going_on) {
        show_ended();  // a page cannot exit: it says that the program has ended
        show_address_at_end();
        return false;
    }
    if (run->typing_start_keys() && !round_asked) {
        round_asked = true;
        go_round_soon();
    }
    return true;
}

EM_BOOL on_animation_frame(double, void*) {
    animating = running() && go_round(true);
    return animating ? EM_TRUE : EM_FALSE;
}

// The scenario of the address, or a fresh one from the clock.
void start_run(bool from_address) {
    FragmentReading reading = from_address ? scenario_in_address() : FragmentReading{};
    ScenarioOptions& scenario = reading.options;
    const float first_reading = scenario.clock.value_or(PageClock().now());
    write_address(first_reading, scenario.keys);  // the keys it is about to type
    run = std::make_unique<LiveRun>(first_reading, BuildKind::first, std::move(scenario.keys));
    build.address = {};
    text_pacing = {};
    text_shown.clear();
    keep_progress(false, monotonic_seconds());
    show_address_notice(reading.error);
    show_screen();
    // The intro is on the canvas before the first animation frame.
    if (go_round(true) && !animating) {
        animating = true;
        emscripten_request_animation_frame_loop(on_animation_frame, nullptr);
    }
}

void type(Key key) {
    if (running()) run->typed_keys().push(key);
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

EM_BOOL on_back_to_scenario(int, const EmscriptenMouseEvent*, void*) {
    if (!running()) start_run(true);
    return EM_TRUE;
}

void on_address_changed() { start_run(true); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kolmera_go_round() {
    round_asked = false;
    if (running() && run->typing_start_keys()) go_round(false);
}

int main() {
    set_up_page();
    set_up_touch_keys(type);
    set_up_address_copy();
    when_address_changes(on_address_changed);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_key_down);
    emscripten_set_click_callback("#again", nullptr, EM_FALSE, on_start_again);
    emscripten_set_click_callback("#back", nullptr, EM_FALSE, on_back_to_scenario);
    start_run(true);
    return 0;
}
