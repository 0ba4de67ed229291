/*
 * Turns command-line arguments into options, and options into an exit status. Parsing ends at the
 * first error or at a request for help or the version; the key list stays plain text until the
 * loop is over. An empty status from answer_options means that nothing was asked for and nothing
 * was wrong.
 */
#include "platform/program_options.h"

#include <cstdio>

namespace kolmera {

const char* const kolmera_version = KOLMERA_VERSION;

// True means the option is one of these two, even when its value is missing or bad, so the caller
// must look at `error` too. Otherwise `i` stays where it was.
bool take_scenario_option(const std::vector<std::string>& args, std::size_t& i,
                          std::optional<float>& clock, std::optional<std::string>& key_list,
                          std::string& error) {
    const std::string& option = args[i];
    if (option != "--clock" && option != "--keys") return false;
    if (i + 1 >= args.size()) {
        error = "option " + option + " needs a value";
        return true;
    }
    // Leaves `i` on the value, and the caller's loop then steps past it: `--clock` at 0 puts `i`
    // at 1 here and at 2 for the next argument. The value is taken as it stands, so `--keys
    // --help` makes "--help" the key list.
    const std::string& value = args[++i];
    if (option == "--keys") {
        key_list = value;
        return true;
    }
    clock = clock_from_text(value);
    if (!clock) error = "bad clock '" + value + "': give seconds from 0 to below 86400";
    return true;
}

ProgramOptions parse_program_options(const std::vector<std::string>& args, bool second_build) {
    ProgramOptions o;
    std::optional<std::string> key_list;
    for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Later arguments are not looked at, while an earlier bad one has already ended the
            // loop: `--help x` gives help, `x --help` an error.
            o.help = true;
            return o;
        }
        if (arg == "--version") {
            o.version = true;
            return o;
        }
        if (!take_scenario_option(args, i, o.scenario.clock, key_list, o.error))
            o.error = "unknown option '" + arg + "'";
    }
    // A repeated `--keys` replaces the one before, so only the last list is read and can fail.
    if (o.error.empty() && key_list) o.error = read_key_list(*key_list, second_build, o.scenario.keys);
    return o;
}

std::string program_usage(std::string_view program, bool second_build) {
    const std::string name(program);
    return "usage: " + name + " [--clock SECONDS] [--keys LIST]\n"
           "       " + name + " --help | --version\n"
           "  --clock SECONDS  the clock's first reading, 0 <= SECONDS < 86400 (default: now);\n"
           "                   from there it runs on in real time\n"
           "  --keys LIST      keys typed after start, comma-separated: left right up down space\n"
           "                   esc enter tab backspace home end pgup pgdn ins del f1..f12 comma,\n"
           "                   or one printable character; NAME*N types it N times\n" +
           (second_build ? "" : "                   (f11 and f12 are left out: this build has no such keys)\n") +
           "  The first key ends the intro screen; when the list ends while the intro screen\n"
           "  waits, it waits for you. On its way out the program prints on stderr the command\n"
           "  that opens the scenario on the screen again.\n";
}

std::optional<int> answer_options(const ProgramOptions& options, std::string_view program,
                                  bool second_build) {
    // The `%s` conversions need a terminating zero, which a string_view does not promise.
    const std::string name(program);
    if (options.help) {
        std::fputs(program_usage(program, second_build).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", name.c_str(), kolmera_version);
        return 0;
    }
    if (options.error.empty()) return std::nullopt;
    // Errors go to stderr with status 2, while requested help goes to stdout with status 0.
    std::fprintf(stderr, "%s: %s\n%s", name.c_str(), options.error.c_str(),
                 program_usage(program, second_build).c_str());
    return 2;
}

}  // namespace kolmera
