// The live loop, the one contract a live build is written against: this header, the few
// headers named below, and one existing build folder as an example (sdl/ for a window,
// term/ for a terminal, web/ for a loop driven from outside).
//
// The loop owns the program (control/program.h), its clock (platform/time/fixed_start_clock.h:
// the first reading, then real time), its random source, the pacing (control/frame_pacing.h,
// platform/time/refresh_pacing.h), the way back and the exit status. A build writes only what is
// its own, as a LiveBuild: its window, terminal or canvas, its key reading, its full-screen,
// its signals.
//
// What a build writes:
//   `take_keys(typed)`    pushes the keys typed since the last call;
//   `show(screen, changes)` shows the picture: what changed, or all of it where it must;
//   `way_back_changed(run)` (optional) keeps a farewell line or an address up to date;
// and, where the loop is its own (PacedBuild: the desktop, the terminal):
//   `refresh_period()`    seconds a display refresh lasts;
//   `wait(seconds)`       sleeps that long (half a second at the most), or less when a key
//                         or another event comes.
// A build whose loop is driven from outside (the page's animation frames) calls `step()`
// once each time round, and again as soon as it can while `typing_start_keys()`; the others
// call `run()`.
//
// How often: about once per display refresh while the replay plays the frames due at the
// real-time pace (at least 0.5 ms each), even with no input. While the program waits for the
// clock (the intro screen's blinking prompt) nothing changes until the reading it waits for:
// `run()` then waits that long, unless a key or another event comes first, and the frames
// fall due from the end of that wait. The keys given at start are typed without that pace, for `start_key_seconds`
// (control/frame_pacing.h) each time round, and while any are left `run()` goes round
// again without waiting for the refresh: a list of a million keys takes a second or two,
// and the picture and the keys stay alive meanwhile. Esc typed by the user is never held
// behind them; the user's other keys wait until they are typed.
//
// A build's duties:
// - Draw everything at the first showing and at every later exposure (the window shown,
//   resized or moved to another display, the terminal resized or handed back).
// - End with its documented exit status when the window is closed or at SIGINT or SIGTERM:
//   0 for the desktop (`run()` returns nothing when the build ended it); the terminal ends
//   by the signal itself, as 128 + the signal, its screen handed back first.
// - Print on stderr the way back that `--help` promises, `way_back_line()`, once the
//   screen or terminal is given back (the terminal also at SIGINT and SIGTERM; the page
//   keeps its address instead).
// - Take the keyboard where no window manager gives it (a plain X server), and give the
//   screen back as it was found.
// - Name its kind (platform/options/build_kind.h): `BuildKind::first` for the desktop and
//   the page, `second` for the terminal. The kind picks the random sequence, F11 and F12,
//   and the command of the way back.
//
// The headers a live build includes from outside its own folder, all of them:
//   control/live_run.h           this loop
//   control/bound_keys.h         the keys bound to a command (a page's default actions,
//                                the touch keys)
//   platform/screen/screen.h            the screen: its framebuffer, and where text was printed
//   platform/screen/framebuffer.h       the picture: 640 x 480 palette indices, changed regions
//   platform/screen/palette.h           the 16 colours
//   platform/picture/pixel_conversion.h  palette indices into 32-bit pixels, a region at a time,
//                                and the colour table for a surface's channel masks
//   platform/picture/letterbox.h         where the 4:3 picture goes in a window of any size
//   platform/picture/picture_scaling.h   the picture scaled into the letterbox
//   platform/screen/font.h              the text cells' size in pixels
//   platform/screen/cell_reading.h      what a text cell holds, read from its pixels
//   platform/keys/key.h               the keys the program polls
//   platform/keys/key_queue.h         where a build pushes them
//   platform/keys/typed_character.h   typed characters as keys
//   platform/options/program_options.h   the command line of the desktop and terminal programs
//   platform/options/scenario_options.h  a scenario as a key list, a command or an address
//   platform/options/printable_text.h    text given by the user, made safe to show back (a notice
//                                that quotes what is wrong with an address)
//   platform/time/local_time.h        the time of day to start from, and monotonic time
//   platform/time/clock.h             the clock, for a build that reads the time of day itself
//   platform/options/farewell_line.h     the way back kept ready for a handler that ends the process
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/frame_pacing.h"
#include "control/program.h"
#include "platform/time/fixed_start_clock.h"
#include "platform/screen/framebuffer.h"
#include "platform/keys/key_queue.h"
#include "platform/time/random_source.h"
#include "platform/screen/screen.h"

namespace kolmera {

class LiveRun;

// A live build's own part of each time round the loop.
class LiveBuild {
public:
    virtual ~LiveBuild() = default;
    // Pushes the keys typed since the last call into `typed`, a queue's worth at the most.
    // False once the build is asked to end: the window closed, SIGINT or SIGTERM.
    virtual bool take_keys(KeyQueue& typed) = 0;
    // Shows the picture (`screen.framebuffer()`; the screen also knows which cells hold
    // printed text): where it changed since the last call (`changes`), or all of it at the
    // first showing and every later exposure. False when the output has gone.
    virtual bool show(const Screen& screen, const ChangedRegions& changes) = 0;
    // The way back changed: `run.way_back()` is new.
    virtual void way_back_changed(const LiveRun& run) { (void)run; }
};

// A live build whose loop `LiveRun::run` goes round.
class PacedBuild : public LiveBuild {
public:
    // Seconds a display refresh lasts; asked each time round, as the window may move.
    virtual double refresh_period() = 0;
    // Sleeps `seconds`, or less when a key or another event comes; false once the build is
    // asked to end (the terminal gone).
    virtual bool wait(double seconds) = 0;
};

class LiveRun {
public:
    // The clock starts at `first_reading` (the --clock option or the time of day) and runs
    // on in real time; `start_keys` are typed after start.
    LiveRun(float first_reading, BuildKind build, std::vector<Key> start_keys);

    // Once round the loop: the keys typed, the frames due, what changed in the picture.
    // False once the program has ended (nothing shown then) or the build asks to end.
    bool step(LiveBuild& build);
    // Goes round once per refresh, or at the end of a clock wait, until then: the program's
    // exit status, or nothing when the build ended it (the window closed, the output gone).
    std::optional<int> run(PacedBuild& build);

    bool ended() const { return program_->ended(); }
    // Keys given at start remain to be typed or acted on, and the program is not waiting for
    // the clock: going round again at once, without waiting for the refresh, types more of
    // them; the way back is not yet the one they lead to.
    bool typing_start_keys() const;
    // How many of them are typed, in whole per cent.
    int start_keys_typed_percent() const { return program_->start_keys_typed_percent(); }
    float first_reading() const { return first_reading_; }
    // The keys that open the scenario on the screen again (control/program.h).
    std::vector<Key> way_back() const { return program_->way_back(); }
    // The command of the build that does it: `kolmera --clock 1000.00 --keys 'enter,right*5,3'`.
    std::string way_back_line() const;

private:
    BuildKind build_;
    float first_reading_;
    FixedStartClock clock_;
    BuildRandom random_;
    std::unique_ptr<Program> program_;
    FramePacer pacer_;
    KeyQueue typed_;
    std::size_t way_back_changes_ = 0;  // as the build last heard of them
};

}  // namespace kolmera
