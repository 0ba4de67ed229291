#include "platform/term/terminal_run.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "control/live_run.h"
#include "platform/options/farewell_line.h"
#include "platform/time/local_time.h"
#include "platform/options/program_options.h"
#include "platform/term/key_decoder.h"
#include "platform/term/terminal_capabilities.h"
#include "platform/term/terminal_picture.h"
#include "platform/term/terminal_session.h"

namespace kolmera {

namespace {

constexpr double seconds_per_refresh = 1.0 / 60;  // a display's, for the loop's pace
constexpr double seconds_per_update = 1.0 / 30;
constexpr int input = STDIN_FILENO, output = STDOUT_FILENO;

// One write() for the whole update, unless the terminal takes it in pieces.
bool send(const std::string& bytes) { return write_whole(output, bytes.data(), bytes.size()); }

void read_keys(KeyDecoder& decoder, KeyQueue& keys, double now) {
    char bytes[128];
    ssize_t n = 0;
    // A full buffer may mean more is waiting, so it reads again; a short, empty or failed read
    // ends the loop. With exactly 128 bytes waiting, the second read returns 0, since the
    // session's settings make reads return at once.
    do {
        n = read(input, bytes, sizeof bytes);
        if (n > 0) decoder.take(std::string_view(bytes, static_cast<std::size_t>(n)), now, keys);
    } while (n == static_cast<ssize_t>(sizeof bytes));
}

// Sleeps until a byte arrives or `until` comes. False when the terminal has gone away.
bool wait_for_input(double until) {
    const double seconds = std::max(0.0, until - monotonic_seconds());
    pollfd keyboard{input, POLLIN, 0};
    // Rounded up to whole milliseconds: 0.4 ms rounded down would be 0, and the loop would spin
    // until the time came. A time already past gives 0, a mere look at the input.
    const int ready = poll(&keyboard, 1, static_cast<int>(std::ceil(seconds * 1000.0)));
    // A timeout gives 0 and an interrupting signal -1, and both count as the terminal still being
    // there. A resize thus cuts the sleep short and the loop goes on. poll() reports these three
    // events without being asked for them.
    return !(ready > 0 && (keyboard.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0);
}

// The way back, as the terminal build prints it.
std::string way_back_line(const LiveRun& run) { return run.way_back_line() + "\n"; }

class TerminalBuild final : public PacedBuild {
public:
    TerminalBuild(TerminalSession& session, const TerminalCapabilities& capabilities)
        : session_(session), picture_(std::make_unique<TerminalPicture>(capabilities)) {
        const TerminalSize size = session.size();
        picture_->resize(size.columns, size.rows);
    }

    bool take_keys(KeyQueue& typed) override {
        if (session_.take_redraw_request()) {
            const TerminalSize size = session_.size();
            picture_->resize(size.columns, size.rows);
        }
        const double now = monotonic_seconds();
        read_keys(decoder_, typed, now);
        decoder_.time_passes(now, typed);
        return true;  // SIGINT and SIGTERM end the process in the session's handler
    }
    // At most 30 times a second: the cells a terminal takes are fewer than a display's pixels.
    bool show(const Screen& screen, const ChangedRegions&) override {
        const double now = monotonic_seconds();
        held_back_ = now < next_update_;
        if (held_back_) return true;
        next_update_ = now + seconds_per_update;
        return send(picture_->update(screen));
    }
    void way_back_changed(const LiveRun& run) override {
        prepare_farewell(way_back_line(run));
    }
    double refresh_period() override { return seconds_per_refresh; }
    bool wait(double seconds) override {
        double until = monotonic_seconds() + seconds;
        if (const auto deadline = decoder_.deadline()) until = std::min(until, *deadline);
        // An update held back waits no longer than it must when no refresh comes first.
        if (held_back_ && seconds > seconds_per_refresh) until = std::min(until, next_update_);
        return wait_for_input(until);
    }

private:
    TerminalSession& session_;
    std::unique_ptr<TerminalPicture> picture_;
    KeyDecoder decoder_;
    double next_update_ = 0;
    bool held_back_ = false;  // an update, until next_update_
};

}  // namespace

int run_in_terminal(const std::vector<std::string>& args, ProcessorCheck processor_check) {
    ProgramOptions options = parse_program_options(args, BuildKind::second);
    if (const auto status = answer_options(options, BuildKind::second)) return *status;
    if (!processor_check()) {
        std::fputs(processor_refusal, stdout);
        return 1;
    }
    const auto capabilities = capabilities_here();
    if (!capabilities) return 1;
    LiveRun run(options.scenario.clock.value_or(clock_now()), BuildKind::second,
                std::move(options.scenario.keys));
    int status = 1;
    {
        TerminalSession session(input, output, capabilities->alternate_screen);
        if (!session.started()) {
            std::fputs("kolmera-term: needs a terminal to run in\n", stderr);
            return 1;
        }
        prepare_farewell(way_back_line(run));
        TerminalBuild build(session, *capabilities);
        status = run.run(build).value_or(1);  // the terminal gone
    }  // the terminal handed back
    std::fputs(way_back_line(run).c_str(), stderr);
    return status;
}

}  // namespace kolmera
