/*
 * Turns a command line into a ProgramOptions, and that into an exit status or leave to start.
 * parse_program_options() walks the arguments, offers those it does not know to
 * take_scenario_option(), and reads the key list once the walk is over. An error is a single
 * string whose emptiness means success, so a failing branch has to put text in it.
 * answer_options() then settles whether the program prints and ends or goes on.
 */
#include "platform/options/program_options.h"

#include <cstdio>

#include "platform/options/printable_text.h"
#include "platform/options/standard_output.h"

namespace kolmera {

const char* const kolmera_version = KOLMERA_VERSION;

std::string scenario_error_message(const ScenarioError& error) {
    const std::string text = "'" + printable_text(error.text) + "'";
    switch (error.kind) {
        case ScenarioError::Kind::bad_clock: return "bad clock " + text + ": give seconds from 0 to below 86400";
        case ScenarioError::Kind::unknown_key: return "unknown key name " + text;
        case ScenarioError::Kind::bad_count: return "bad repeat count in key " + text;
        case ScenarioError::Kind::too_many_keys: return "too many keys: at most " + std::to_string(most_listed_keys);
        case ScenarioError::Kind::bad_escape: return "bad %-escape in " + text;
    }
    return {};
}

bool take_scenario_option(const std::vector<std::string>& args, std::size_t& i,
                          std::optional<float>& clock, std::optional<std::string>& key_list,
                          std::string& error) {
    const std::string& option = args[i];
    if (option != "--clock" && option != "--keys") return false;
    if (i + 1 >= args.size()) {
        error = "option " + option + " needs a value";
        return true;
    }
    // The value is taken whatever it looks like: "--clock --help" reports --help as a bad clock.
    // The name option stays bound to the element before it, so the test below still sees the
    // option.
    const std::string& value = args[++i];
    if (option == "--keys") {
        key_list = value;
        return true;
    }
    clock = clock_from_text(value);
    if (!clock) error = scenario_error_message({ScenarioError::Kind::bad_clock, value});
    return true;
}

ProgramOptions parse_program_options(const std::vector<std::string>& args, BuildKind build) {
    ProgramOptions o;
    std::optional<std::string> key_list;
    for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help ends the walk at once, so nothing after it is looked at; an error before it has
            // already stopped the loop, while an earlier --keys list is still unread and cannot
            // object.
            o.help = true;
            return o;
        }
        if (arg == "--version") {
            o.version = true;
            return o;
        }
        if (!take_scenario_option(args, i, o.scenario.clock, key_list, o.error))
            o.error = "unknown option '" + printable_text(arg) + "'";
    }
    // Read here, a repeated --keys replaces the one before; read_key_list() appends, so reading
    // each as it came would join them. An empty list is an error, since its one item is an empty
    // key name.
    if (o.error.empty() && key_list) {
        if (const auto error = read_key_list(*key_list, build, o.scenario.keys))
            o.error = scenario_error_message(*error);
    }
    return o;
}

std::string program_usage(BuildKind build) {
    const std::string name(command_name(build));
    return "usage: " + name + " [--clock SECONDS] [--keys LIST]\n"
           "       " + name + " --help | --version\n"
           "  --clock SECONDS  the clock's first reading, 0 <= SECONDS < 86400 (default: now);\n"
           "                   from there it runs on in real time\n"
           "  --keys LIST      keys typed after start, comma-separated: left right up down space\n"
           "                   esc enter tab backspace home end pgup pgdn ins del f1..f12 comma,\n"
           "                   or one printable character; NAME*N types it N times\n" +
           (reads_f11_and_f12(build) ? "" : "                   (f11 and f12 are left out: this build has no such keys)\n") +
           "  The first key ends the intro screen; when the list ends while the intro screen\n"
           "  waits, it waits for you. On its way out the program prints on stderr the command\n"
           "  that opens the scenario on the screen again.\n";
}

std::optional<int> answer_options(const ProgramOptions& options, BuildKind build) {
    const std::string_view program = command_name(build);
    // A string_view need not end in a null, which %s relies on, hence the copy.
    const std::string name(program);
    if (options.help) {
        // A failed write is left to the stream's error flag, which end_standard_output() looks at.
        std::fputs(program_usage(build).c_str(), stdout);
        return end_standard_output(program);
    }
    if (options.version) {
        std::printf("%s %s\n", name.c_str(), kolmera_version);
        return end_standard_output(program);
    }
    if (options.error.empty()) return std::nullopt;
    std::fprintf(stderr, "%s: %s\n%s", name.c_str(), options.error.c_str(),
                 program_usage(build).c_str());
    return 2;
}

}  // namespace kolmera
