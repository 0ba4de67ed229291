/*
 * Writes the lesson files in two steps: each requested file is first prepared among the outputs,
 * and the outputs are put in place together afterwards. For a class, the names lead to worksheets,
 * the worksheets are checked against the web address, and only then is a file begun. For a single
 * scenario the files are only prepared, and putting them in place is left to the caller.
 */
#include "platform/headless/lesson_files.h"

#include <functional>

#include "lesson/class_set.h"
#include "lesson/name_characters.h"
#include "lesson/page_document.h"
#include "lesson/page_text.h"
#include "lesson/worksheet_pages.h"
#include "lesson/worksheet_summary.h"
#include "lesson/scenario_data_csv.h"
#include "lesson/worksheet_student.h"
#include "platform/headless/class_names.h"
#include "platform/headless/written_output.h"
#include "platform/options/printable_text.h"

namespace kolmera {

namespace {

// A line on stderr for each name printed otherwise than written.
void say_printed_names(const std::string& list, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (const PrintedName printed = printed_name(name); printed.changed)
            std::fprintf(stderr,
                         "kolmera-snapshot: the class list %s: \"%s\" is printed as \"%s\" "
                         "(the CSV keeps it as written)\n",
                         printable_text(list).c_str(), printable_text(name).c_str(), printed.text.c_str());
}

// A line on stderr for each name too long for its line at 8 pt, as it is printed where its
// line is shortest: on the summary, or on the pages.
void say_shortened_names(const std::string& list, const std::vector<Worksheet>& sheets, bool summary) {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string& name = sheets[i].student_name;
        const int number = static_cast<int>(i) + 1;
        // The summary's line starts with the number and two more characters, which are cut off to
        // compare the name alone: for student 12 that is 2 + 2 = 4 characters. The number is the
        // place in the list, counted from 1.
        const std::string shortest =
            summary ? numbered_name(name, number).substr(std::to_string(number).size() + 2) : name_on_pages(name);
        if (shortest != name)
            std::fprintf(stderr, "kolmera-snapshot: the class list %s: \"%s\" is too long for its line at 8 pt: printed as \"%s\"%s\n",
                         printable_text(list).c_str(), printable_text(name).c_str(), printable_text(shortest).c_str(),
                         summary ? " on the summary" : "");
    }
}

// CSV is written with stdio; OutputFile reports a failed write when it finishes.
bool write_data(WrittenOutputs& outputs, const std::string& path, const std::function<void(std::FILE*)>& write) {
    return outputs.prepare(path, [&](std::FILE* file, std::string&) {
        write(file);
        return true;
    });
}

}  // namespace

std::string web_address_refusal(const std::vector<Worksheet>& sheets, const SnapshotOptions& options) {
    // Without an address, or with only CSV asked for, there is no foot of a page to fit, so
    // nothing is measured.
    if (options.web_address.empty() || (options.sheet_file.empty() && options.answer_sheet_file.empty())) return "";
    bool fit = true;
    // One sheet that does not fit refuses the address for the whole set.
    for (const Worksheet& sheet : sheets) fit = fit && web_address_fits(sheet);
    if (fit) return "";
    // The room is used as a length in bytes, while the message speaks of characters, so the part
    // that fits is counted again in code points: 10 bytes holding one two-byte letter are 9
    // characters.
    const std::size_t room = web_address_room(sheets, options.web_address);
    return "--web-address has " + std::to_string(code_points(options.web_address).size()) +
           " characters: a scenario's address must fit " + std::to_string(web_address_lines) +
           " lines at 8 pt at the foot of a sheet, which leaves " +
           std::to_string(code_points(options.web_address.substr(0, room)).size()) + " characters for it";
}

// A file not asked for counts as success. The answer sheet comes first, and if it fails the data
// file is not begun.
bool write_scenario_files(const Worksheet& sheet, const SnapshotOptions& options, WrittenOutputs& outputs) {
    if (!options.answer_sheet_file.empty() &&
        !outputs.prepare(options.answer_sheet_file, [&](std::FILE* file, std::string& error) {
            // The same writer serves a class; here it gets a list of one sheet and no class
            // command.
            return write_answer_sheet({sheet}, std::nullopt, file, error);
        }))
        return false;
    return options.data_file.empty() ||
           write_data(outputs, options.data_file, [&](std::FILE* file) { write_exposure_data(sheet, file); });
}

// Status 2 also covers a web address that does not fit, and status 1 a clock reading that yields
// too few scenarios.
int write_class_files(const SnapshotOptions& options, float start_clock, const std::string& class_command) {
    // Without a class list the set has class_size students with empty names. A list replaces this
    // vector, so its own length then decides the size of the class.
    std::vector<std::string> names(static_cast<std::size_t>(options.class_size));
    if (!options.class_file.empty()) {
        std::string error;
        const auto listed = read_class_names(options.class_file, largest_class, error);
        if (!listed) {
            std::fprintf(stderr, "kolmera-snapshot: %s\n", error.c_str());
            return 2;
        }
        names = *listed;
        say_printed_names(options.class_file, names);
    }
    const SheetSetting setting{options.exposures, options.build, options.web_address};
    const auto sheets = class_sheets(start_clock, names, setting);
    if (!sheets) {
        std::fprintf(stderr, "kolmera-snapshot: too few scenarios of this clock read clean for a class of %zu\n",
                     names.size());
        return 1;
    }
    // Checked before any output exists, so a refused address leaves no file begun.
    if (const std::string refusal = web_address_refusal(*sheets, options); !refusal.empty()) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n", refusal.c_str());
        return 2;
    }
    // Data alone prints no name on a page, so there is no shortening to report. With an answer
    // sheet the summary's form of the name is the one reported, even if students' pages are
    // written too.
    if (!options.class_file.empty() && (!options.sheet_file.empty() || !options.answer_sheet_file.empty()))
        say_shortened_names(options.class_file, *sheets, !options.answer_sheet_file.empty());
    WrittenOutputs outputs;
    // The chain stops at the first failure, and put_in_place comes last: it runs only once every
    // requested file has been prepared, so a failed data file keeps the sheets prepared before it
    // from being put in place as well.
    const bool written =
        (options.sheet_file.empty() ||
         outputs.prepare(options.sheet_file,
                         [&](std::FILE* file, std::string& error) { return write_class_sheets(*sheets, file, error); })) &&
        (options.answer_sheet_file.empty() ||
         outputs.prepare(options.answer_sheet_file, [&](std::FILE* file, std::string& error) {
             return write_answer_sheet(*sheets, class_command, file, error);
         })) &&
        (options.data_file.empty() ||
         write_data(outputs, options.data_file, [&](std::FILE* file) { write_class_data(*sheets, file); })) &&
        outputs.put_in_place();
    return written ? 0 : 1;
}

}  // namespace kolmera
