// The shared entry of a paced live build (the desktop, the terminal, any new one): its
// `main` is `return live_main({argv + 1, argv + argc}, kind, open_build);`. It reads the
// options and answers --help and --version with the build's own name and key notes, takes
// the first reading (--clock or the time of day) and the random sequence of the build's
// kind, catches the signals by the kind's table (control/live_signals.h), opens the build,
// runs the live loop (control/live_run.h) until it ends, gives the screen back by
// destroying the build, prints the way back on stderr and returns the exit status of
// `live_ends` with its line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/live_run.h"
#include "platform/options/build_kind.h"

namespace kolmera {

// A build as it opened, or why it could not.
struct BuildOpening {
    std::unique_ptr<PacedBuild> build;
    LiveEnd refusal = LiveEnd::refused;  // when there is no build: its line is printed here
};

using BuildOpener = std::function<BuildOpening()>;

// The program with the options on its command line (`args`, without the program's name).
int live_main(const std::vector<std::string>& args, BuildKind kind, const BuildOpener& open_build);

// Ends the process at once with `end`'s status: the way back (as last prepared) and its line
// on stderr, nothing else, not even the exit handlers. Safe in a signal handler or in one of
// Xlib's, which must not return: for the display lost and the window destroyed.
[[noreturn]] void end_live_at_once(LiveEnd end);

}  // namespace kolmera
