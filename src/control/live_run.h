// The live loop, the one contract a live build is written against: this header, the few
// headers named below for its kind of build, and one existing build folder as an example
// (sdl/ for a window, term/ for a terminal, web/ for a loop driven from outside).
//
// The shared part owns the program (control/program.h), its clock (the first reading, then
// real time), the random sequence of the build's kind, the pacing, the options and the
// usage, the way back, the exit statuses with their lines and the signals
// (control/live_main.h). A build writes only what is its own: its window or terminal, its
// keys, its wait, and its signals' own part.
//
// What a paced build writes (the desktop, the terminal, any new one), all of it:
//   `open_..._build()`      opens its window or terminal: a BuildOpening for live_main;
//   `take_keys(typed)`      pushes the keys typed since the last call; false once it is
//                           asked to end (its window closed);
//   `show(screen, changes)` shows the picture: a pixel build copies out the ready pixels
//                           of platform/picture/window_picture.h, a cell build sends its
//                           cells; false when the output has gone;
//   `refresh_period()`      seconds a display refresh lasts;
//   `wait(seconds)`         sleeps that long (half a second at the most), or less when a
//                           key or another event comes; false when the output has gone;
//   and its `main`: `return live_main({argv + 1, argv + argc}, kind, open_..._build);`.
// A build whose loop is driven from outside (the page's animation frames) makes its own
// LiveRun and calls `step()` once each time round, and again as soon as it can while
// `typing_start_keys()`; `way_back_changed(run)` keeps its address up to date.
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
// - Give the screen or terminal back as it was found when its build object is destroyed:
//   the way back is printed after that. A terminal build hands its terminal back in the
//   handler of a signal too (control/live_signals.h, `hand_back_at_signals`).
// - Where the display is lost or the window destroyed inside a handler that must not
//   return, call `end_live_at_once` (control/live_main.h) with which of the two happened.
// - Take the keyboard where no window manager gives it (a plain X server).
// - Name its kind (platform/options/build_kind.h): `BuildKind::first` for a window and
//   the page, `second` for the terminal. The kind picks the random sequence, F11 and F12,
//   the command of the way back and the signals' table.
//
// How a new build is wired in: a folder of its own under src/platform/ with its
// CMakeLists.txt (a library of its parts and the program from its main.cpp, linked with
// kolmera_core); its folder's name in `platform_builds` in the top CMakeLists.txt and in the
// lists of builds of tests/include_layers.cmake and tests/live_contract_test.cmake; and, if
// it has tests of its own, tests/<its folder>/CMakeLists.txt (a build without one has none).
//
// The exit statuses (`live_ends` below, as the manual pages state them):
//   0    Esc; the window closed; SIGINT or SIGTERM on the desktop      the way back
//   0    --help or --version answered                                  the answer
//   1    no display / the display lost / the window destroyed          the line (after the
//        / no terminal / the output gone / the build refused           way back once it ran)
//   1    --help or --version could not print its answer                one line why
//   2    a bad option, number or key name                              the line, the usage
//   128+ the terminal ended by a signal, handed back first: SIGINT 130 and SIGTERM 143
//        with the way back, any other (SIGHUP 129, SIGQUIT 131, ...) without it; the
//        desktop ended by a signal other than SIGINT and SIGTERM, without it.
//
// The headers a live build includes from outside its own folder, all of them, by kind:
// every build
//   control/live_run.h           this loop
//   control/live_main.h          the shared entry, and the immediate end
//   control/live_signals.h       the signals' table, a terminal's hand-back, a handler set
//   platform/options/build_kind.h       the kind of build
//   platform/screen/screen.h            the screen: its framebuffer, and where text was printed
//   platform/keys/key.h               the keys the program polls
//   platform/keys/key_queue.h         where a build pushes them
//   platform/keys/typed_character.h   typed characters as keys
//   platform/time/local_time.h        monotonic time, for a build's own wait
//   platform/options/farewell_line.h     whole writes, and bounded ones after a signal
// a pixel build (a window)
//   platform/picture/window_picture.h    the picture as 32-bit pixels at the window's size
//   platform/screen/framebuffer.h       the picture: 640 x 480 palette indices, changed regions
// a cell build (a terminal)
//   platform/screen/font.h              the text cells' size in pixels
//   platform/screen/cell_reading.h      what a text cell holds, read from its pixels
//   platform/screen/palette.h           the 16 colours
// a page (its loop driven from outside, its own canvas)
//   control/bound_keys.h         the keys bound to a command (a page's default actions,
//                                the touch keys)
//   platform/picture/pixel_conversion.h  palette indices into 32-bit pixels, a region at a time
//   platform/options/scenario_options.h  a scenario as a key list, a command or an address
//   platform/options/printable_text.h    text given by the user, made safe to show back (a notice
//                                that quotes what is wrong with an address)
//   platform/time/clock.h             the clock, for a build that reads the time of day itself
#pragma once

#include <memory>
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
#include "platform/time/local_time.h"

namespace kolmera {

// How a live run ended, each with its exit status, whether the way back is printed, and its
// line (after the command's name and ": "), if any.
enum class LiveEnd {
    program_ended,     // Esc
    asked_to_end,      // the window closed, or SIGINT or SIGTERM on the desktop
    output_gone,       // the terminal gone, without the SIGHUP a closed one sends
    no_display,        // nothing to show the picture on
    display_lost,      // the display went away while the program ran
    window_destroyed,  // another program destroyed the window
    no_terminal,       // standard input or output is no terminal
    refused,           // the build could not start, and said why in a line of its own
};

struct LiveEndLine {
    LiveEnd end;
    int status;
    bool way_back;
    std::string_view line;
};

inline constexpr LiveEndLine live_ends[] = {
    {LiveEnd::program_ended, 0, true, ""},
    {LiveEnd::asked_to_end, 0, true, ""},
    {LiveEnd::output_gone, 1, true, ""},
    {LiveEnd::no_display, 1, false, "no display to show the picture on; in a terminal, run kolmera-term"},
    {LiveEnd::display_lost, 1, true, "the connection to the display was lost"},
    {LiveEnd::window_destroyed, 1, true, "the window was destroyed by another program"},
    {LiveEnd::no_terminal, 1, false, "needs a terminal to run in"},
    {LiveEnd::refused, 1, false, ""},
};

constexpr const LiveEndLine& live_end_line(LiveEnd end) {
    for (const LiveEndLine& line : live_ends)
        if (line.end == end) return line;
    return live_ends[0];
}

class LiveRun;

// A live build's own part of each time round the loop.
class LiveBuild {
public:
    virtual ~LiveBuild() = default;
    // Pushes the keys typed since the last call into `typed`, the program's own queue: a
    // queue's worth at the most. False once the build is asked to end: its window closed.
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
    // Sleeps `seconds`, or less when a key or another event comes; false once the output
    // has gone (the terminal).
    virtual bool wait(double seconds) = 0;
};

class LiveRun {
public:
    // The clock starts at `first_reading` (the --clock option or the time of day) and runs
    // on in real time, as `seconds` reads it (monotonic seconds); `start_keys` are typed
    // after start.
    LiveRun(float first_reading, BuildKind build, std::vector<Key> start_keys,
            double (*seconds)() = monotonic_seconds);

    // Once round the loop: the keys typed, the frames due, what changed in the picture.
    // False once the program has ended (nothing shown then) or the build asks to end.
    bool step(LiveBuild& build);
    // Goes round once per refresh, or at the end of a clock wait, until then, and says how
    // it ended: the program ended, the build asked to end, or its output has gone.
    LiveEnd run(PacedBuild& build);

    bool ended() const { return program_->ended(); }
    // The program's queue of the user's keys, for a build whose keys come between the rounds
    // (the page's events); the others push them in `take_keys`.
    KeyQueue& typed_keys() { return program_->typed_keys(); }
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
    double (*seconds_)();
    FixedStartClock clock_;
    BuildRandom random_;
    std::unique_ptr<Program> program_;
    FramePacer pacer_;
    std::size_t way_back_changes_ = 0;  // as the build last heard of them
    LiveEnd end_ = LiveEnd::program_ended;  // once step() has returned false
};

}  // namespace kolmera
