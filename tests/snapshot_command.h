// The snapshot tool, and the tools that read its files back, run as commands from a test.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kolmera::test {

struct Result {
    int status;
    std::string out, err;
};

// Any shell command: its exit status, standard output and standard error.
Result run_command(const std::string& command);
// kolmera-snapshot with `args` as on its command line.
Result snapshot(const std::string& args);

// kolmera-snapshot started directly, without a shell, its standard output and error on the
// descriptors `out` and `err`; SIGINT, SIGTERM, SIGHUP and SIGPIPE at their default action
// whatever this process was started with, or SIGPIPE ignored. Its process id, or -1.
pid_t start_snapshot(const std::vector<std::string>& args, int out, int err, bool ignore_sigpipe = false);

std::vector<std::string> lines_of(const std::string& text);
// The value of `name` in the output of --state.
std::string state_value(const std::string& out, const std::string& name);

// A file name under the tests' temporary folder, unique to this process and call.
std::string temporary_file(const std::string& stem, const std::string& ending);

}  // namespace kolmera::test
