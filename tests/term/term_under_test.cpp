// kolmera-term as the tests run it: the same program, with two things the released one
// never offers. `--clock SECONDS` starts the clock at that reading (then it runs in real
// time), so a run can be compared with kolmera-snapshot for the same clock;
// `--refuse-processor` makes the processor check fail.
#include <cstdlib>
#include <cstring>

#include "platform/fixed_start_clock.h"
#include "platform/local_time.h"
#include "platform/term/terminal_run.h"

using namespace kolmera;

namespace {

bool refuse() { return false; }

}  // namespace

int main(int argc, char** argv) {
    float start = -1;
    ProcessorCheck check = processor_is_80386_or_later;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--clock") == 0 && i + 1 < argc) start = std::strtof(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--refuse-processor") == 0) check = refuse;
    }
    if (start < 0) {
        LocalTimeClock clock;
        return run_in_terminal(clock, check);
    }
    FixedStartClock clock(start);
    return run_in_terminal(clock, check);
}
