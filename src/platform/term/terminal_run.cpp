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

#include "control/frame_pacing.h"
#include "control/program.h"
#include "platform/fixed_start_clock.h"
#include "platform/local_time.h"
#include "platform/program_options.h"
#include "platform/random_source.h"
#include "platform/scenario_options.h"
#include "platform/term/key_decoder.h"
#include "platform/term/terminal_capabilities.h"
#include "platform/term/terminal_picture.h"
#include "platform/term/terminal_session.h"

namespace kolmera {

namespace {

constexpr double seconds_per_update = 1.0 / 30;
constexpr int input = STDIN_FILENO, output = STDOUT_FILENO;

// One write() for the whole update, unless the terminal takes it in pieces.
bool send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(output, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void read_keys(KeyDecoder& decoder, KeyQueue& keys, double now) {
    char bytes[128];
    ssize_t n = 0;
    do {
        n = read(input, bytes, sizeof bytes);
        if (n > 0) decoder.take(std::string_view(bytes, static_cast<std::size_t>(n)), now, keys);
    } while (n == static_cast<ssize_t>(sizeof bytes));
}

// Sleeps until a byte arrives or `until` comes. False when the terminal has gone away.
bool wait_for_input(double until) {
    const double seconds = std::max(0.0, until - monotonic_seconds());
    pollfd keyboard{input, POLLIN, 0};
    const int ready = poll(&keyboard, 1, static_cast<int>(std::ceil(seconds * 1000.0)));
    return !(ready > 0 && (keyboard.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0);
}

// The way back, as the terminal build prints it.
std::string way_back_line(float first_reading, const Program& program) {
    return scenario_command("kolmera-term", first_reading, program.way_back()) + "\n";
}

int play_in_terminal(TerminalSession& session, const TerminalCapabilities& capabilities, Program& program,
                     float first_reading) {
    auto picture = std::make_unique<TerminalPicture>(capabilities);
    FramePacer pacer;
    KeyDecoder decoder;
    TerminalSize size = session.size();
    picture->resize(size.columns, size.rows);
    TerminalSession::prepare_farewell(way_back_line(first_reading, program));
    std::size_t farewell_changes = 0;

    double next_update = 0;
    for (;;) {
        if (session.take_redraw_request()) {
            size = session.size();
            picture->resize(size.columns, size.rows);
        }
        double now = monotonic_seconds();
        read_keys(decoder, program.typed_keys(), now);
        decoder.time_passes(now, program.typed_keys());
        play_frames(program, pacer.frames_due(now));
        if (program.ended()) return program.exit_status();
        if (program.way_back_changes() != farewell_changes) {
            farewell_changes = program.way_back_changes();
            TerminalSession::prepare_farewell(way_back_line(first_reading, program));
        }

        now = monotonic_seconds();
        if (now >= next_update) {
            if (!send(picture->update(program.screen()))) return 1;
            next_update = now + seconds_per_update;
        }
        double until = next_update;
        if (const auto deadline = decoder.deadline()) until = std::min(until, *deadline);
        if (!wait_for_input(until)) return 1;
    }
}

}  // namespace

int run_in_terminal(const std::vector<std::string>& args, ProcessorCheck processor_check) {
    ProgramOptions options = parse_program_options(args, true);
    if (const auto status = answer_options(options, "kolmera-term", true)) return *status;
    if (!processor_check()) {
        std::fputs(processor_refusal, stdout);
        return 1;
    }
    const auto capabilities = capabilities_here();
    if (!capabilities) return 1;
    const float first_reading = options.scenario.clock.value_or(clock_now());
    FixedStartClock clock(first_reading);
    Lcg64Random random;
    const auto program = std::make_unique<Program>(clock, random, std::move(options.scenario.keys));
    int status = 1;
    {
        TerminalSession session(input, output, capabilities->alternate_screen);
        if (!session.started()) {
            std::fputs("kolmera-term: needs a terminal to run in\n", stderr);
            return 1;
        }
        status = play_in_terminal(session, *capabilities, *program, first_reading);
    }  // the terminal handed back
    std::fputs(way_back_line(first_reading, *program).c_str(), stderr);
    return status;
}

}  // namespace kolmera
