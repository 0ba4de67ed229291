// Programs that the desktop tests start: the X server, the window manager, xdotool and the
// desktop program itself. Every one started is ended by its owner.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kolmera::testing {

class ChildProcess {
public:
    ChildProcess() = default;
    // Starts `args` (the program found on PATH) with `extra_env` ("NAME=value") added to
    // this process's environment. `keep_fd` is left open in the child, others are not.
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& extra_env = {},
                 int keep_fd = -1);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();  // ends it (SIGTERM, then SIGKILL) if it still runs

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }
    // The exit status once it has ended; nothing if it still runs after `seconds`.
    std::optional<int> wait_for_exit(double seconds);
    // The raw wait status of an ended process, for telling an exit from a signal.
    int wait_status() const { return wait_status_; }
    void signal(int signal_number) const;
    void end();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int wait_status_ = 0;
};

struct CommandResult {
    int status = -1;  // exit status, -1 when it did not exit normally
    std::string output;
};

// Runs a short command to its end and returns what it printed on standard output.
CommandResult run_command(const std::vector<std::string>& args);

// Polls `condition` every few milliseconds until it holds or `seconds` have passed.
template <class Condition>
bool eventually(Condition condition, double seconds = 30.0);

double seconds_now();
void sleep_seconds(double seconds);

template <class Condition>
bool eventually(Condition condition, double seconds) {
    const double until = seconds_now() + seconds;
    for (;;) {
        if (condition()) return true;
        if (seconds_now() > until) return false;
        sleep_seconds(0.02);
    }
}

}  // namespace kolmera::testing
