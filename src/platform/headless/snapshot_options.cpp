#include "platform/headless/snapshot_options.h"

#include <utility>

#include "platform/program_options.h"

namespace kolmera {

const char* const snapshot_usage =
    "usage: kolmera-snapshot [--clock SECONDS] [--second-build] [--keys LIST]\n"
    "                        [--at intro|restart|collision|departure|N]\n"
    "                        [--png FILE] [--text] [--state]\n"
    "  --clock SECONDS  clock at start, 0 <= SECONDS < 86400 (default: now)\n"
    "  --second-build   run as the second build (its random sequence, F11 and F12)\n"
    "  --keys LIST      keys typed after start, comma-separated: left right up down space\n"
    "                   esc enter tab backspace home end pgup pgdn ins del f1..f12 comma,\n"
    "                   or one printable character; NAME*N types it N times;\n"
    "                   when the list ends while the intro screen waits, Enter ends it\n"
    "  --at WHERE       where to stop, after the last key (default: collision)\n"
    "  --png FILE       write the screen as a 640x480 palette PNG\n"
    "  --text           print the screen's 30 rows of text\n"
    "  --state          print the scenario and replay variables\n"
    "       kolmera-snapshot --help | --version\n";

ParsedOptions parse_snapshot_options(const std::vector<std::string>& args) {
    ParsedOptions result;
    SnapshotOptions o;
    std::optional<std::string> key_list;
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (take_scenario_option(args, i, o.clock, key_list, result.error)) {
            if (!result.error.empty()) return result;
            continue;
        }
        const bool takes_value = arg == "--at" || arg == "--png";
        if (takes_value && i + 1 >= args.size()) return fail("option " + arg + " needs a value");
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            return result;
        } else if (arg == "--version") {
            result.version = true;
            return result;
        } else if (arg == "--second-build") {
            o.second_build = true;
        } else if (arg == "--at") {
            const std::string& where = args[++i];
            if (where == "intro") o.stop = SnapshotOptions::Stop::intro;
            else if (where == "restart") o.stop = SnapshotOptions::Stop::restart;
            else if (where == "collision") o.stop = SnapshotOptions::Stop::collision;
            else if (where == "departure") o.stop = SnapshotOptions::Stop::departure;
            else if (const auto n = count_from_text(where)) {
                o.stop = SnapshotOptions::Stop::frames;
                o.frames = *n;
            } else {
                return fail("bad stop '" + where + "': give intro, restart, collision, departure or a frame count");
            }
        } else if (arg == "--png") {
            o.png_file = args[++i];
            if (o.png_file.empty()) return fail("option --png needs a file name");
        } else if (arg == "--text") {
            o.text = true;
        } else if (arg == "--state") {
            o.state = true;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    if (key_list) {
        std::string error = read_key_list(*key_list, o.second_build, o.keys);
        if (!error.empty()) return fail(std::move(error));
    }
    if (o.png_file.empty() && !o.text && !o.state) o.text = true;
    result.options = o;
    return result;
}

}  // namespace kolmera
