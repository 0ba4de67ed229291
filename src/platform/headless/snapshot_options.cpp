#include "platform/headless/snapshot_options.h"

#include <utility>

#include "lesson/class_set.h"
#include "platform/options/file_name_ending.h"
#include "platform/options/printable_text.h"
#include "platform/options/program_options.h"

namespace kolmera {

namespace {

// The usage round the lines of --keys and --at, which are made from the program's tables.
const char* const usage_head =
    "usage: kolmera-snapshot [--clock SECONDS] [--second-build] [--keys LIST]\n"
    "                        [--at intro|restart|collision|departure|N]\n"
    "                        [--png FILE] [--text] [--state]\n"
    "                        [--sheet FILE [--answers]] [--exposures N] [--web-address URL]\n"
    "                        [--answer-sheet FILE] [--data FILE] [--gif FILE]\n"
    "       kolmera-snapshot [--clock SECONDS] [--second-build] --class N|FILE\n"
    "                        [--sheet FILE] [--answer-sheet FILE] [--data FILE]\n"
    "                        [--exposures N] [--web-address URL]\n"
    "  --clock SECONDS  clock at start, 0 <= SECONDS < 86400 (default: now)\n"
    "  --second-build   run as the second build (its random sequence, F11 and F12)\n";
const char* const usage_tail =
    "  --png FILE       write the screen as a 640x480 palette PNG\n"
    "  --text           print the screen's 30 rows of text\n"
    "  --state          print the scenario and replay variables\n"
    "  --sheet FILE     write an A4 worksheet of the scenario reached, .pdf or .svg\n"
    "  --answers        with --sheet: add the answers page (an .svg holds only that page)\n"
    "  --exposures N    with --sheet, --answer-sheet or --data: exposures per phase,\n"
    "                   2 <= N <= 25 (default: 7)\n"
    "  --web-address URL  with the same: the hosted page instead of kolmera.html, with a\n"
    "                   QR code of each page's scenario address beside it\n"
    "  --gif FILE       write one pass from the restart as a looping 640x480 GIF\n"
    "                   (plays at the desktop's pace; not with --at)\n"
    "  --answer-sheet FILE  write the teacher's answers as a .pdf (one scenario or --class)\n"
    "  --data FILE      write the sheet's numbers as CSV for a spreadsheet set to Dutch:\n"
    "                   the exposures of one scenario, or a row per student with --class\n"
    "  --class N|FILE   a class set from the clock: N students (1 to 200), or one for each\n"
    "                   line of the names in FILE (at most 1 MB); each gets a scenario of\n"
    "                   its own on its own page of --sheet (a .pdf), answers in\n"
    "                   --answer-sheet, a row in --data; not with --keys, --answers, --at,\n"
    "                   --png, --text, --state, --gif; without --clock, the command that\n"
    "                   makes the class again is printed on stderr\n"
    "       kolmera-snapshot --help | --version\n";

}  // namespace

std::string snapshot_usage() {
    return usage_head + key_list_usage() +
           "                   (when the list ends while the intro screen waits, Enter ends it)\n"
           "  --at WHERE       where to stop, after the last key (default: collision);\n"
           "                   N frames after the restart, 0 being the restart itself,\n"
           "                   N <= " + std::to_string(most_stop_frames) + " (ten passes at the slowest playback)\n" +
           usage_tail;
}

namespace {

// The options as they are read, before the checks of how they go together.
struct Reading {
    ParsedOptions result;
    SnapshotOptions o;
    std::optional<std::string> key_list;
    bool have_stop = false;
    bool have_sheet_option = false;
};

// What an option does with its value (empty when it takes none): the refusal, in one line,
// or nothing when it is taken.
using Taking = std::string (*)(Reading& r, const std::string& value);

struct OptionRule {
    const char* name;
    bool takes_value;
    Taking take;
};

std::string stop_at(Reading& r, const std::string& where) {
    using Stop = SnapshotOptions::Stop;
    r.have_stop = true;
    constexpr std::pair<const char*, Stop> named[] = {
        {"intro", Stop::intro}, {"restart", Stop::restart}, {"collision", Stop::collision}, {"departure", Stop::departure}};
    for (const auto& [name, stop] : named)
        if (where == name) {
            r.o.stop = stop;
            return "";
        }
    if (!where.empty() && where.find_first_not_of('0') == std::string::npos) {
        r.o.stop = Stop::restart;  // frame 0: the picture before the first frame
        return "";
    }
    const auto n = count_from_text(where);
    if (!n) return "bad stop '" + printable_text(where) + "': give intro, restart, collision, departure or a frame count";
    if (*n > most_stop_frames)
        return "bad stop '" + printable_text(where) + "': give at most " + std::to_string(most_stop_frames) +
               " frames, ten passes at the slowest playback";
    r.o.stop = Stop::frames;
    r.o.frames = *n;
    return "";
}

std::string class_of(Reading& r, const std::string& students) {
    if (students.empty()) return "option --class needs a number of students or a file of names";
    if (students.find_first_not_of("0123456789") != std::string::npos) {
        r.o.class_file = students;
        r.o.class_size = 0;
        return "";
    }
    const auto n = count_from_text(students);
    if (!n || *n > largest_class)
        return "bad class size '" + printable_text(students) + "': give 1 to " + std::to_string(largest_class) +
               " students, or a file of names";
    r.o.class_size = static_cast<int>(*n);
    r.o.class_file.clear();
    return "";
}

// A file name that must not be empty.
std::string file_into(std::string& name, const char* option, const std::string& value) {
    name = value;
    return value.empty() ? std::string("option ") + option + " needs a file name" : "";
}

const OptionRule option_rules[] = {
    {"--help", false, [](Reading& r, const std::string&) { r.result.help = true; return std::string(); }},
    {"-h", false, [](Reading& r, const std::string&) { r.result.help = true; return std::string(); }},
    {"--version", false, [](Reading& r, const std::string&) { r.result.version = true; return std::string(); }},
    {"--clock", true,
     [](Reading& r, const std::string& value) {
         r.o.clock = clock_from_text(value);
         return r.o.clock ? std::string() : scenario_error_message({ScenarioError::Kind::bad_clock, value});
     }},
    {"--keys", true, [](Reading& r, const std::string& value) { r.key_list = value; return std::string(); }},
    {"--second-build", false, [](Reading& r, const std::string&) { r.o.build = BuildKind::second; return std::string(); }},
    {"--at", true, stop_at},
    {"--png", true, [](Reading& r, const std::string& value) { return file_into(r.o.png_file, "--png", value); }},
    {"--text", false, [](Reading& r, const std::string&) { r.o.text = true; return std::string(); }},
    {"--state", false, [](Reading& r, const std::string&) { r.o.state = true; return std::string(); }},
    {"--sheet", true,
     [](Reading& r, const std::string& value) {
         r.o.sheet_file = value;
         if (ends_with_ignoring_case(value, ".pdf") || ends_with_ignoring_case(value, ".svg")) return std::string();
         return "bad sheet name '" + printable_text(value) + "': give a file ending in .pdf or .svg";
     }},
    {"--answers", false,
     [](Reading& r, const std::string&) {
         r.o.answers = r.have_sheet_option = true;
         return std::string();
     }},
    {"--exposures", true,
     [](Reading& r, const std::string& value) {
         r.have_sheet_option = true;
         const auto n = count_from_text(value);
         if (!n || *n < 2 || *n > 25) return "bad exposures '" + printable_text(value) + "': give 2 to 25";
         r.o.exposures = static_cast<int>(*n);
         return std::string();
     }},
    {"--web-address", true,
     [](Reading& r, const std::string& value) {
         r.have_sheet_option = true;
         r.o.web_address = value;
         if (!value.empty() && value.find_first_of(" \t\n\r#") == std::string::npos) return std::string();
         return "bad web address '" + printable_text(value) + "': give the page's URL, without spaces or '#'";
     }},
    {"--gif", true, [](Reading& r, const std::string& value) { return file_into(r.o.gif_file, "--gif", value); }},
    {"--answer-sheet", true,
     [](Reading& r, const std::string& value) {
         r.o.answer_sheet_file = value;
         if (ends_with_ignoring_case(value, ".pdf")) return std::string();
         return "bad answer sheet name '" + printable_text(value) + "': give a file ending in .pdf";
     }},
    {"--data", true, [](Reading& r, const std::string& value) { return file_into(r.o.data_file, "--data", value); }},
    {"--class", true, class_of},
};

// How the options read go together: the refusal, in one line, or nothing.
std::string checked(Reading& r) {
    SnapshotOptions& o = r.o;
    if (r.key_list) {
        if (const auto error = read_key_list(*r.key_list, o.build, o.keys)) return scenario_error_message(*error);
    }
    if (o.class_set()) {
        if (r.key_list) return "option --class draws each student's keys: leave out --keys";
        if (o.answers) return "option --class puts the answers in --answer-sheet: leave out --answers";
        if (!o.sheet_file.empty() && !ends_with_ignoring_case(o.sheet_file, ".pdf"))
            return "option --class writes one PDF of all the students' pages: give --sheet a .pdf";
        if (r.have_stop || !o.png_file.empty() || o.text || o.state || !o.gif_file.empty())
            return "option --class writes only --sheet, --answer-sheet and --data: leave out --at, --png, "
                   "--text, --state and --gif";
        if (o.sheet_file.empty() && o.answer_sheet_file.empty() && o.data_file.empty())
            return "option --class needs --sheet, --answer-sheet or --data";
    }
    const bool lesson_file = !o.sheet_file.empty() || !o.answer_sheet_file.empty() || !o.data_file.empty();
    if (r.have_sheet_option && !lesson_file)
        return "options --answers, --exposures and --web-address need --sheet, --answer-sheet or --data";
    if (o.answers && o.sheet_file.empty()) return "option --answers needs --sheet";
    if (!o.web_address.empty() && !opens_in_page(o.build)) return "option --web-address: the second build has no web page";
    if (!o.gif_file.empty() && r.have_stop) return "option --gif plays one pass from the restart: leave out --at";
    if (!o.gif_file.empty()) o.stop = SnapshotOptions::Stop::restart;
    if (o.png_file.empty() && !o.text && !o.state && !lesson_file && o.gif_file.empty()) o.text = true;
    return "";
}

}  // namespace

ParsedOptions parse_snapshot_options(const std::vector<std::string>& args) {
    Reading r;
    const auto fail = [&r](std::string why) {
        r.result.error = std::move(why);
        return r.result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const OptionRule* rule = nullptr;
        for (const OptionRule& candidate : option_rules)
            if (arg == candidate.name) rule = &candidate;
        if (!rule) return fail("unknown option '" + printable_text(arg) + "'");
        if (rule->takes_value && i + 1 >= args.size()) return fail("option " + arg + " needs a value");
        if (std::string refusal = rule->take(r, rule->takes_value ? args[++i] : std::string()); !refusal.empty())
            return fail(std::move(refusal));
        if (r.result.help || r.result.version) return r.result;
    }
    if (std::string refusal = checked(r); !refusal.empty()) return fail(std::move(refusal));
    r.result.options = r.o;
    return r.result;
}

}  // namespace kolmera
