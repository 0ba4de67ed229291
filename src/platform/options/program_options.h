// The command lines of the programs that run the scenario: `kolmera` and `kolmera-term`
// take `--clock SECONDS`, `--keys LIST`, `--help` and `--version`; the snapshot tool takes
// the first two the same way, with options of its own beside them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/options/scenario_options.h"

namespace kolmera {

extern const char* const kolmera_version;

// The options of the desktop and terminal programs.
struct ProgramOptions {
    ScenarioOptions scenario;
    bool help = false;
    bool version = false;
    std::string error;  // names what is wrong, in one line; then nothing else counts
};

ProgramOptions parse_program_options(const std::vector<std::string>& args, BuildKind build);

// The usage of the build's program, the first build's (`kolmera`) or the second's
// (`kolmera-term`).
std::string program_usage(BuildKind build);

// What a program does with its options before it starts: prints the usage or the version
// (exit status 0), or the error and the usage (status 2) on stderr. Nothing when it starts.
std::optional<int> answer_options(const ProgramOptions& options, BuildKind build);

// What is wrong with a --clock or --keys option, as the command lines word it, in one line;
// the offending text is shown with its control characters escaped.
std::string scenario_error_message(const ScenarioError& error);

// The part of a command line the scenario takes, read one option at a time: when args[i]
// is `--clock` or `--keys`, takes it and its value (leaving i at the value) and returns
// true, with `error` naming what is wrong with it, if anything. The key list is kept as
// text, to be read with read_key_list once the build is known.
bool take_scenario_option(const std::vector<std::string>& args, std::size_t& i,
                          std::optional<float>& clock, std::optional<std::string>& key_list,
                          std::string& error);

}  // namespace kolmera
