#include "platform/headless/snapshot_options.h"

#include <cerrno>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace kolmera {

const char* const snapshot_usage =
    "usage: kolmera-snapshot [--clock SECONDS] [--second-build] [--keys LIST]\n"
    "                        [--at intro|restart|collision|departure|N]\n"
    "                        [--png FILE] [--text] [--state]\n"
    "  --clock SECONDS  clock at start, 0 <= SECONDS < 86400 (default: now)\n"
    "  --second-build   run as the second build (its random sequence, F11 and F12)\n"
    "  --keys LIST      keys typed after start, comma-separated: left right up down space\n"
    "                   esc enter tab backspace home end pgup pgdn ins del f1..f12 comma,\n"
    "                   or one printable character; NAME*N types it N times\n"
    "  --at WHERE       where to stop, after the last key (default: collision)\n"
    "  --png FILE       write the screen as a 640x480 palette PNG\n"
    "  --text           print the screen's 30 rows of text\n"
    "  --state          print the scenario and replay variables\n"
    "  --sheet FILE     write an A4 worksheet of the scenario reached, .pdf or .svg\n"
    "  --answers        with --sheet: add the answers page (an .svg holds only that page)\n"
    "  --exposures N    with --sheet: exposures per phase, 2 <= N <= 25 (default: 7)\n"
    "  --web-address URL  with --sheet: the hosted page instead of kolmera.html\n"
    "  --gif FILE       write one pass from the restart as a looping 640x480 GIF\n"
    "                   (plays at the desktop's pace; not with --at)\n";

namespace {

constexpr long most_keys = 1000000;

std::optional<double> number_from(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long> count_from(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 9)
        return std::nullopt;
    const long n = std::strtol(text.c_str(), nullptr, 10);
    if (n < 1) return std::nullopt;
    return n;
}

// The list split at commas; "comma" names the comma itself.
std::vector<std::string> split_list(const std::string& list) {
    std::vector<std::string> items(1);
    for (char c : list) {
        if (c == ',') items.emplace_back();
        else items.back() += c;
    }
    return items;
}

const std::pair<const char*, Key> named[] = {
    {"left", keys::left},   {"right", keys::right},         {"up", keys::up},
    {"down", keys::down},   {"space", keys::space},         {"esc", keys::esc},
    {"enter", keys::enter}, {"tab", keys::tab},             {"backspace", keys::backspace},
    {"home", keys::home},   {"end", keys::end},             {"pgup", keys::page_up},
    {"pgdn", keys::page_down}, {"ins", keys::insert},       {"del", keys::del},
    {"comma", Key(',')},
};

bool ends_with(const std::string& name, const char* ending) {
    const std::string tail = ending;
    if (name.size() <= tail.size()) return false;
    std::string end = name.substr(name.size() - tail.size());
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == tail;
}

}  // namespace

std::string name_of_key(Key key) {
    for (const auto& [text, named_key] : named)
        if (key == named_key) return text;
    for (int n = 1; n <= 12; ++n)
        if (key == keys::function_key(n)) return "f" + std::to_string(n);
    return std::string(key.text());
}

std::optional<Key> key_named(const std::string& name, bool second_build, bool& dropped) {
    dropped = false;
    for (const auto& [text, key] : named)
        if (name == text) return key;
    if (name.size() >= 2 && name[0] == 'f') {
        const auto n = count_from(name.substr(1));
        if (n && *n >= 1 && *n <= 12) {
            if (*n >= 11 && !second_build) dropped = true;  // the first build never sees them
            return keys::function_key(static_cast<int>(*n));
        }
    }
    if (name.size() == 1 && name[0] > ' ' && name[0] <= '~') return Key(name[0]);
    return std::nullopt;
}

ParsedOptions parse_snapshot_options(const std::vector<std::string>& args) {
    ParsedOptions result;
    SnapshotOptions o;
    std::string key_list;
    bool have_keys = false;
    bool have_stop = false;
    bool have_sheet_option = false;
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takes_value = arg == "--clock" || arg == "--keys" || arg == "--at" || arg == "--png" ||
                                 arg == "--sheet" || arg == "--exposures" || arg == "--web-address" ||
                                 arg == "--gif";
        if (takes_value && i + 1 >= args.size()) return fail("option " + arg + " needs a value");
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            return result;
        } else if (arg == "--clock") {
            const auto seconds = number_from(args[++i]);
            if (!seconds || *seconds < 0 || *seconds >= 86400)
                return fail("bad clock '" + args[i] + "': give seconds from 0 to below 86400");
            // Taken to hundredths, as the clock reads.
            o.clock = static_cast<float>(std::floor(*seconds * 100.0 + 1e-6) / 100.0);
        } else if (arg == "--second-build") {
            o.second_build = true;
        } else if (arg == "--keys") {
            key_list = args[++i];
            have_keys = true;
        } else if (arg == "--at") {
            have_stop = true;
            const std::string& where = args[++i];
            if (where == "intro") o.stop = SnapshotOptions::Stop::intro;
            else if (where == "restart") o.stop = SnapshotOptions::Stop::restart;
            else if (where == "collision") o.stop = SnapshotOptions::Stop::collision;
            else if (where == "departure") o.stop = SnapshotOptions::Stop::departure;
            else if (const auto n = count_from(where)) {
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
        } else if (arg == "--sheet") {
            o.sheet_file = args[++i];
            if (!ends_with(o.sheet_file, ".pdf") && !ends_with(o.sheet_file, ".svg"))
                return fail("bad sheet name '" + o.sheet_file + "': give a file ending in .pdf or .svg");
        } else if (arg == "--answers") {
            o.answers = true;
            have_sheet_option = true;
        } else if (arg == "--exposures") {
            const auto n = count_from(args[++i]);
            if (!n || *n < 2 || *n > 25) return fail("bad exposures '" + args[i] + "': give 2 to 25");
            o.exposures = static_cast<int>(*n);
            have_sheet_option = true;
        } else if (arg == "--web-address") {
            o.web_address = args[++i];
            if (o.web_address.empty() || o.web_address.find_first_of(" \t\n\r#") != std::string::npos)
                return fail("bad web address '" + o.web_address + "': give the page's URL, without spaces or '#'");
            have_sheet_option = true;
        } else if (arg == "--gif") {
            o.gif_file = args[++i];
            if (o.gif_file.empty()) return fail("option --gif needs a file name");
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    if (have_keys) {
        for (const std::string& item : split_list(key_list)) {
            std::string name = item;
            long repeat = 1;
            const std::size_t star = item.rfind('*');
            if (star != std::string::npos && star > 0) {
                const auto n = count_from(item.substr(star + 1));
                if (!n) return fail("bad repeat count in key '" + item + "'");
                name = item.substr(0, star);
                repeat = *n;
            }
            bool dropped = false;
            const auto key = key_named(name, o.second_build, dropped);
            if (!key) return fail("unknown key name '" + name + "'");
            if (dropped) continue;
            if (static_cast<long>(o.keys.size()) + repeat > most_keys)
                return fail("too many keys: at most " + std::to_string(most_keys));
            o.keys.insert(o.keys.end(), static_cast<std::size_t>(repeat), *key);
        }
    }
    if (have_sheet_option && o.sheet_file.empty())
        return fail("options --answers, --exposures and --web-address need --sheet");
    if (!o.web_address.empty() && o.second_build)
        return fail("option --web-address: the second build has no web page");
    if (!o.gif_file.empty() && have_stop)
        return fail("option --gif plays one pass from the restart: leave out --at");
    if (!o.gif_file.empty()) o.stop = SnapshotOptions::Stop::restart;
    if (o.png_file.empty() && !o.text && !o.state && o.sheet_file.empty() && o.gif_file.empty())
        o.text = true;
    result.options = o;
    return result;
}

}  // namespace kolmera
