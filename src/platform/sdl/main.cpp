// kolmera: the collision of two particles on the desktop, full-screen. `kolmera --help`
// tells its options: the clock's first reading and keys to type after start.
#include <string>
#include <vector>

#include "platform/time/local_time.h"
#include "platform/options/program_options.h"
#include "platform/sdl/desktop_run.h"

using namespace kolmera;

int main(int argc, char** argv) {
    const ProgramOptions options = parse_program_options({argv + 1, argv + argc}, BuildKind::first);
    if (const auto status = answer_options(options, BuildKind::first)) return *status;
    return run_desktop(options.scenario.clock.value_or(clock_now()), options.scenario.keys);
}
