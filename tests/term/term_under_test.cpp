// kolmera-term as the tests run it: the same program, with two things the released one
// never offers. `--clock SECONDS` starts the clock at that reading (then it runs in real
// time), so a run can be compared with kolmera-snapshot for the same clock;
// `--refuse-processor` makes the processor check fail.
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/headless/virtual_clock.h"
#include "platform/term/local_clock.h"
#include "platform/term/terminal_run.h"

using namespace kolmera;

namespace {

// The headless tool's clock, moved on by the ticks that really passed.
class RunningClock final : public Clock {
public:
    explicit RunningClock(float start) : ticking_(start), started_(seconds()) {}
    float now() override {
        const double due = (seconds() - started_) * clock_ticks_per_second;
        while (ticks_ + 1 <= due) {  // only whole ticks
            ticking_.tick();
            ++ticks_;
        }
        return ticking_.now();
    }

private:
    static double seconds() {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    VirtualClock ticking_;
    double started_;
    long long ticks_ = 0;
};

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
        LocalClock clock;
        return run_in_terminal(clock, check);
    }
    RunningClock clock(start);
    return run_in_terminal(clock, check);
}
