#include "control/live_main.h"

#include <unistd.h>

#include <cstdio>
#include <new>
#include <utility>

#include "control/live_signals.h"
#include "platform/options/farewell_line.h"
#include "platform/options/out_of_memory.h"
#include "platform/options/program_options.h"
#include "platform/time/local_time.h"

namespace kolmera {
namespace {

std::string_view command = "kolmera";  // the running build's, for the lines of an immediate end

// The line of `end` on stderr, if it has one. Safe in a handler.
void write_end_line(LiveEnd end) {
    const std::string_view line = live_end_line(end).line;
    if (line.empty()) return;
    write_whole(STDERR_FILENO, command.data(), command.size());
    write_whole(STDERR_FILENO, ": ", 2);
    write_whole(STDERR_FILENO, line.data(), line.size());
    write_whole(STDERR_FILENO, "\n", 1);
}

// The build as the loop goes round it: ended by a signal that asks for it, and the way
// back kept ready for a handler that ends the process.
class SharedPart final : public PacedBuild {
public:
    explicit SharedPart(PacedBuild& build) : build_(build) {}
    bool take_keys(KeyQueue& typed) override { return build_.take_keys(typed) && !asked_to_end_by_signal(); }
    bool show(const Screen& screen, const ChangedRegions& changes) override { return build_.show(screen, changes); }
    void way_back_changed(const LiveRun& run) override {
        prepare_farewell(run.way_back_line() + "\n");
        build_.way_back_changed(run);
    }
    double refresh_period() override { return build_.refresh_period(); }
    bool wait(double seconds) override { return build_.wait(seconds); }

private:
    PacedBuild& build_;
};

int run_live(const std::vector<std::string>& args, BuildKind kind, const BuildOpener& open_build) {
    ProgramOptions options = parse_program_options(args, kind);
    if (const auto status = answer_options(options, kind)) return *status;
    const float first_reading = options.scenario.clock.value_or(clock_now());
    // Until the scenario changes, the way back is the first reading alone.
    prepare_farewell(scenario_command(command, first_reading, {}) + "\n");
    catch_ending_signals(kind);
    BuildOpening opening = open_build();
    if (!opening.build) {
        release_ending_signals();
        write_end_line(opening.refusal);
        return live_end_line(opening.refusal).status;
    }
    LiveRun run(first_reading, kind, std::move(options.scenario.keys));
    SharedPart shared(*opening.build);
    const LiveEnd end = run.run(shared);
    opening.build.reset();  // the screen or the terminal given back
    release_ending_signals();
    std::fputs((run.way_back_line() + "\n").c_str(), stderr);
    std::fflush(stderr);
    write_end_line(end);
    return live_end_line(end).status;
}

}  // namespace

int live_main(const std::vector<std::string>& args, BuildKind kind, const BuildOpener& open_build) {
    command = command_name(kind);
    try {
        return run_live(args, kind, open_build);
    } catch (const std::bad_alloc&) {
        // The window or the terminal is given back as the stack unwinds.
        release_ending_signals();
        return end_out_of_memory(command);
    }
}

void end_live_at_once(LiveEnd end) {
    if (live_end_line(end).way_back) write_farewell(STDERR_FILENO);
    write_end_line(end);
    _exit(live_end_line(end).status);
}

}  // namespace kolmera
