/*
 * Turns the tool's arguments into SnapshotOptions, an error text, or a request for help or the
 * version. One pass over the arguments checks each value by itself; rules that join several
 * options wait until the pass is over, so options may come in any order. The key list also stays
 * text until then, because reading it needs the build, which a later --second-build can still
 * change. The options are handed over only when every check has passed.
 */
#include "platform/headless/snapshot_options.h"

#include <cctype>
#include <utility>

#include "lesson/class_set.h"
#include "platform/options/printable_text.h"
#include "platform/options/program_options.h"

namespace kolmera {

const char* const snapshot_usage =
    "usage: kolmera-snapshot [--clock SECONDS] [--second-build] [--keys LIST]\n"
    "                        [--at intro|restart|collision|departure|N]\n"
    "                        [--png FILE] [--text] [--state]\n"
    "                        [--sheet FILE [--answers]] [--exposures N] [--web-address URL]\n"
    "                        [--answer-sheet FILE] [--data FILE] [--gif FILE]\n"
    "       kolmera-snapshot [--clock SECONDS] [--second-build] --class N|FILE\n"
    "                        [--sheet FILE] [--answer-sheet FILE] [--data FILE]\n"
    "                        [--exposures N] [--web-address URL]\n"
    "  --clock SECONDS  clock at start, 0 <= SECONDS < 86400 (default: now)\n"
    "  --second-build   run as the second build (its random sequence, F11 and F12)\n"
    "  --keys LIST      keys typed after start, comma-separated: left right up down space\n"
    "                   esc enter tab backspace home end pgup pgdn ins del f1..f12 comma,\n"
    "                   or one printable character; NAME*N types it N times;\n"
    "                   when the list ends while the intro screen waits, Enter ends it\n"
    "  --at WHERE       where to stop, after the last key (default: collision);\n"
    "                   N frames after the restart, 0 being the restart itself\n"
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
    "                   line of the names in FILE; each gets a scenario of its own on its\n"
    "                   own page of --sheet (a .pdf), answers in --answer-sheet, a row in\n"
    "                   --data; not with --keys, --answers, --at, --png, --text, --state, --gif\n"
    "       kolmera-snapshot --help | --version\n";

namespace {

// Compares without regard to case, but lowers only the name, so the ending must be given in lower
// case: Sheet.PDF matches ".pdf". The name must be longer than the ending, so a bare ".pdf" or an
// empty name does not match.
bool ends_with(const std::string& name, const char* ending) {
    const std::string tail = ending;
    if (name.size() <= tail.size()) return false;
    std::string end = name.substr(name.size() - tail.size());
    // Going through unsigned char keeps tolower defined for bytes above 127, which occur in UTF-8
    // names and may be negative as plain char.
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == tail;
}

}  // namespace

// Reads from left to right and returns at the first error, or at --help or --version, without
// looking at the arguments after it. In each of those cases result.options stays empty.
ParsedOptions parse_snapshot_options(const std::vector<std::string>& args) {
    ParsedOptions result;
    SnapshotOptions o;
    std::optional<std::string> key_list;
    // The stop and the exposures have defaults, so their values cannot show whether the option was
    // given; these two flags remember it for the checks after the loop.
    bool have_stop = false;
    bool have_sheet_option = false;
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // True means the argument was taken, not that its value was good, so the error has to be
        // tested before going on.
        if (take_scenario_option(args, i, o.clock, key_list, result.error)) {
            if (!result.error.empty()) return result;
            continue;
        }
        const bool takes_value = arg == "--at" || arg == "--png" || arg == "--sheet" || arg == "--exposures" ||
                                 arg == "--web-address" || arg == "--gif" || arg == "--answer-sheet" ||
                                 arg == "--data" || arg == "--class";
        // This one test lets the branches below read args[++i] without checking the bound, so a
        // new option with a value must be added to the list above. The next word is taken whatever
        // it looks like: --png --text names a file "--text".
        if (takes_value && i + 1 >= args.size()) return fail("option " + arg + " needs a value");
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            return result;
        } else if (arg == "--version") {
            result.version = true;
            return result;
        } else if (arg == "--second-build") {
            o.build = BuildKind::second;
        } else if (arg == "--at") {
            have_stop = true;
            const std::string& where = args[++i];
            // The names are tried first, then a text of zeros alone, then a count. So "00" is the
            // restart, while "12" stops after 12 frames.
            if (where == "intro") o.stop = SnapshotOptions::Stop::intro;
            else if (where == "restart") o.stop = SnapshotOptions::Stop::restart;
            else if (where == "collision") o.stop = SnapshotOptions::Stop::collision;
            else if (where == "departure") o.stop = SnapshotOptions::Stop::departure;
            else if (!where.empty() && where.find_first_not_of('0') == std::string::npos)
                o.stop = SnapshotOptions::Stop::restart;  // frame 0: the picture before the first frame
            else if (const auto n = count_from_text(where)) {
                o.stop = SnapshotOptions::Stop::frames;
                o.frames = *n;
            } else {
                return fail("bad stop '" + printable_text(where) + "': give intro, restart, collision, departure or a frame count");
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
            // An empty name fails this test too, so it needs no check of its own as --png does.
            if (!ends_with(o.sheet_file, ".pdf") && !ends_with(o.sheet_file, ".svg"))
                return fail("bad sheet name '" + printable_text(o.sheet_file) + "': give a file ending in .pdf or .svg");
        } else if (arg == "--answers") {
            o.answers = true;
            have_sheet_option = true;
        } else if (arg == "--exposures") {
            const auto n = count_from_text(args[++i]);
            // The step to the value was made in the line above, so args[i] is now the value
            // itself. Both limits are allowed.
            if (!n || *n < 2 || *n > 25) return fail("bad exposures '" + printable_text(args[i]) + "': give 2 to 25");
            o.exposures = static_cast<int>(*n);
            have_sheet_option = true;
        } else if (arg == "--web-address") {
            o.web_address = args[++i];
            if (o.web_address.empty() || o.web_address.find_first_of(" \t\n\r#") != std::string::npos)
                return fail("bad web address '" + printable_text(o.web_address) + "': give the page's URL, without spaces or '#'");
            have_sheet_option = true;
        } else if (arg == "--gif") {
            o.gif_file = args[++i];
            if (o.gif_file.empty()) return fail("option --gif needs a file name");
        } else if (arg == "--answer-sheet") {
            o.answer_sheet_file = args[++i];
            if (!ends_with(o.answer_sheet_file, ".pdf"))
                return fail("bad answer sheet name '" + printable_text(o.answer_sheet_file) + "': give a file ending in .pdf");
        } else if (arg == "--data") {
            o.data_file = args[++i];
            if (o.data_file.empty()) return fail("option --data needs a file name");
        } else if (arg == "--class") {
            const std::string& students = args[++i];
            // Digits alone are a number of students and anything else is a file name, so a list in
            // a file called 12 has to be given as ./12.
            if (!students.empty() && students.find_first_not_of("0123456789") == std::string::npos) {
                const auto n = count_from_text(students);
                if (!n || *n > largest_class)
                    return fail("bad class size '" + printable_text(students) + "': give 1 to " +
                                std::to_string(largest_class) + " students, or a file of names");
                o.class_size = static_cast<int>(*n);
                // Each form clears the other, so the last --class counts: names.txt followed by 20
                // leaves a size of 20 and no file.
                o.class_file.clear();
            } else if (students.empty()) {
                return fail("option --class needs a number of students or a file of names");
            } else {
                // Only the name is kept; the file is not opened while the options are parsed.
                o.class_file = students;
                o.class_size = 0;
            }
        } else {
            return fail("unknown option '" + printable_text(arg) + "'");
        }
    }
    // Read even when --class is given, so a faulty list is reported as such before the refusal of
    // --keys below.
    if (key_list) {
        if (const auto error = read_key_list(*key_list, o.build, o.keys))
            return fail(scenario_error_message(*error));
    }
    if (o.class_set()) {
        if (key_list) return fail("option --class draws each student's keys: leave out --keys");
        if (o.answers) return fail("option --class puts the answers in --answer-sheet: leave out --answers");
        // The loop accepts an .svg because --class may come later: --sheet a.svg --class 20 gets
        // through it and is refused here.
        if (!o.sheet_file.empty() && !ends_with(o.sheet_file, ".pdf"))
            return fail("option --class writes one PDF of all the students' pages: give --sheet a .pdf");
        if (have_stop || !o.png_file.empty() || o.text || o.state || !o.gif_file.empty())
            return fail("option --class writes only --sheet, --answer-sheet and --data: leave out --at, --png, "
                        "--text, --state and --gif");
        if (o.sheet_file.empty() && o.answer_sheet_file.empty() && o.data_file.empty())
            return fail("option --class needs --sheet, --answer-sheet or --data");
    }
    // A GIF does not count as a lesson file, so --gif a.gif --exposures 5 is refused by the next
    // check.
    const bool lesson_file = !o.sheet_file.empty() || !o.answer_sheet_file.empty() || !o.data_file.empty();
    if (have_sheet_option && !lesson_file)
        return fail("options --answers, --exposures and --web-address need --sheet, --answer-sheet or --data");
    // The check above is content with any lesson file, but the answers page belongs to the sheet:
    // --answers with only --data passes there and stops here.
    if (o.answers && o.sheet_file.empty()) return fail("option --answers needs --sheet");
    if (!o.web_address.empty() && !opens_in_page(o.build))
        return fail("option --web-address: the second build has no web page");
    // Refuses even --at restart, since the test is whether --at was given and not where it points.
    if (!o.gif_file.empty() && have_stop)
        return fail("option --gif plays one pass from the restart: leave out --at");
    // The pass is stepped from where the run stops, so the default stop at the collision would
    // begin it too late. A --png, --text or --state given along with --gif therefore shows the
    // restart.
    if (!o.gif_file.empty()) o.stop = SnapshotOptions::Stop::restart;
    // With no output asked for, as with --keys alone, the screen text is printed. A class set
    // never gets here without a lesson file, so it does not turn on --text.
    if (o.png_file.empty() && !o.text && !o.state && !lesson_file && o.gif_file.empty()) o.text = true;
    result.options = o;
    return result;
}

}  // namespace kolmera
