// kolmera-snapshot: the program run headless, writing what the screen shows and the
// scenario's state. A teacher who notes the clock can hand students the same scenario.
#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/run_to_stop.h"
#include "lesson/page_document.h"
#include "lesson/pass_pictures.h"
#include "lesson/worksheet.h"
#include "lesson/worksheet_student.h"
#include "platform/screen/cell_reading.h"
#include "platform/headless/gif_file.h"
#include "platform/headless/lesson_files.h"
#include "platform/headless/output_file.h"
#include "platform/headless/png_file.h"
#include "platform/headless/snapshot_options.h"
#include "platform/headless/written_output.h"
#include "platform/time/local_time.h"
#include "platform/options/out_of_memory.h"
#include "platform/options/printable_text.h"
#include "platform/options/program_options.h"
#include "platform/options/standard_output.h"

using namespace kolmera;

namespace {

// Prints the scenario and replay variables as lines of a name and a value, read from the run as it
// stands at the call. The run must still be at its stop, so snapshot() calls this before the GIF
// pass steps it on.
void print_state(const HeadlessProgram& run) {
    const Machine& m = run.machine();
    const Scenario& s = m.scenario;
    const Replay& r = m.replay;
    const std::pair<const char*, float> values[] = {
        {"vx1", s.vx1}, {"vy1", s.vy1}, {"m1", s.m1},   {"phi2", s.phi2}, {"v2", s.v2},
        {"vx2", s.vx2}, {"vy2", s.vy2}, {"m2", s.m2},   {"e", s.e},       {"v2level", s.v2level},
        {"m2level", s.m2level}, {"dt", s.dt}, {"px", s.px}, {"py", s.py}, {"ux1", s.ux1},
        {"uy1", s.uy1}, {"ux2", s.ux2}, {"uy2", s.uy2}, {"p", s.p},      {"R", s.R},
        {"r", s.r},     {"pi", s.pi},   {"t", r.t},     {"x1", r.x1},     {"y1", r.y1},
        {"x2", r.x2},   {"y2", r.y2},
    };
    // Nine significant digits are enough to tell any two floats apart, so the printed text reads
    // back as the same float: 0.1f prints as 0.100000001.
    for (const auto& [name, value] : values) std::printf("%s %.9g\n", name, double{value});
    std::printf("frames %ld\nended %d\n", r.frames_last_phase, run.ended() ? 1 : 0);
}

// The pass from the run's restart stop as a looping GIF, into `file`.
bool write_pass_gif(HeadlessProgram& run, std::FILE* file, std::string& error) {
    GifFile gif;
    if (!gif.open(file, error)) return false;
    // The first lambda steps the run itself, so the machine has moved on when this returns. The
    // second hands each picture to the GIF with its time in hundredths, and the returned end time
    // goes to finish().
    const long end_hundredths =
        take_pass_pictures(run.machine().screen.framebuffer(), [&run] { return run.step(); },
                           [&gif](const Framebuffer& screen, long hundredths) { gif.add_picture(screen, hundredths); });
    return gif.finish(end_hundredths, error);
}

// The refusal when two outputs name one file, or an output the class list, or nothing when
// each has its own.
std::string shared_output(const SnapshotOptions& o) {
    std::vector<std::pair<std::string, std::string>> outputs;  // who writes it, and where
    // The pairs hold pointers to the option strings, and an option not given is an empty path and
    // is skipped. The label joins option and name, as in --png 'a.png', for the messages below.
    for (const auto& [option, path] :
         {std::pair{"--png", &o.png_file}, std::pair{"--sheet", &o.sheet_file}, std::pair{"--gif", &o.gif_file},
          std::pair{"--answer-sheet", &o.answer_sheet_file}, std::pair{"--data", &o.data_file}})
        if (!path->empty()) outputs.emplace_back(option + (" '" + printable_text(*path) + "'"), *path);
    for (const auto& [output, path] : outputs)
        if (!o.class_file.empty() && same_file(path, o.class_file))
            return output + " and the class list '" + printable_text(o.class_file) +
                   "' are one file: an output may not replace what the tool reads";
    // Added after the class list check, so standard output is compared only with the other
    // outputs. --text and --state share one entry because they may be printed together. With
    // standard output redirected to a.png, --text and --png a.png are refused, since same_file()
    // compares device and inode.
    if (o.text || o.state) outputs.emplace_back("the standard output of --text and --state", "/dev/stdout");
    // Starting j at i + 1 compares each pair once and no entry with itself; the first clash found
    // is the one reported.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (same_file(outputs[i].second, outputs[j].second))
                return outputs[i].first + " and " + outputs[j].first + " are one file: give each output its own";
    return "";
}

// The command that makes the same class again: this one, with the clock it used put first
// where it gave none.
std::string class_command(const std::vector<std::string>& args, const std::optional<float>& given, float clock) {
    // A given clock is already among the arguments, so it is added only when absent: --class 20
    // --sheet a.pdf becomes kolmera-snapshot, --clock with the clock used, then those same four
    // words.
    std::string command = given ? "kolmera-snapshot" : "kolmera-snapshot --clock " + clock_text(clock);
    for (const std::string& arg : args) command += " " + printable_text(shell_word(arg));
    return command;
}

// Runs one command and returns the exit status: 2 for options that are wrong or do not fit the
// run, 1 when an output of a single scenario cannot be written, otherwise what the last step
// reports. Refusals that need no run come first, then the class branch, then the single run with
// its outputs.
int snapshot(const std::vector<std::string>& args) {
    const ParsedOptions parsed = parse_snapshot_options(args);
    // Help and version are tested before parsed.options, because the parser leaves the options
    // empty for them as it does for an error.
    if (parsed.help) {
        std::fputs(snapshot_usage().c_str(), stdout);
        return end_standard_output("kolmera-snapshot");
    }
    if (parsed.version) {
        std::printf("kolmera-snapshot %s\n", kolmera_version);
        return end_standard_output("kolmera-snapshot");
    }
    if (!parsed.options) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n%s", parsed.error.c_str(), snapshot_usage().c_str());
        return 2;
    }
    const SnapshotOptions& options = *parsed.options;
    // Checked before the program is run or an output is prepared, so a clash of names costs
    // nothing and touches no file.
    if (const std::string shared = shared_output(options); !shared.empty()) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n", shared.c_str());
        return 2;
    }
    // The clock is settled once here, and the run, the worksheet and the repeated class command
    // all use this value. A second reading could give them different scenarios.
    const float start_clock = options.clock.value_or(clock_now());
    if (options.class_set()) {
        const std::string again = class_command(args, options.clock, start_clock);
        const int status = write_class_files(options, start_clock, again);
        // Without --clock the class depends on the moment of the call, so the command that repeats
        // it is shown, but only once the files were written.
        if (status == 0 && !options.clock)
            std::fprintf(stderr, "kolmera-snapshot: the same class again: %s\n", again.c_str());
        return status;
    }
    // The references run, machine and screen below lead into what this holds, so it has to live
    // until the outputs are finished.
    const auto headless = run_to_stop({start_clock, options.build, options.keys, options.stop, options.frames});
    HeadlessProgram& run = *headless;
    const Machine& machine = run.machine();

    const bool lesson = !options.sheet_file.empty() || !options.gif_file.empty() ||
                        !options.answer_sheet_file.empty() || !options.data_file.empty();
    // Only the lesson outputs need a scenario; --png, --text and --state still work for a run that
    // ended or stays on the intro. The second message leaves out --gif because the parser refuses
    // it with --at and sets its stop to the restart.
    if (lesson && (run.ended() || options.stop == SnapshotOptions::Stop::intro)) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n",
                     run.ended() ? "the run ended with Esc: it reaches no scenario for --sheet, --answer-sheet, --data or --gif"
                                 : "the run stays on the intro: it reaches no scenario for --sheet, --answer-sheet or --data");
        return 2;
    }
    WrittenOutputs outputs;
    // A reference to the live screen, not a picture taken now: the PNG has to be prepared before
    // the GIF pass changes the screen.
    const Framebuffer& screen = machine.screen.framebuffer();
    if (!options.png_file.empty() &&
        !outputs.prepare(options.png_file, [&](std::FILE* file, std::string& error) { return write_png(screen, file, error); }))
        return 1;
    // Built for every single run, whichever outputs were asked for, since the address check and
    // write_scenario_files() below take it too.
    Worksheet sheet = student_sheet({options.exposures, options.build, options.web_address},
                                    machine.scenario, start_clock, run.program().way_back());
    sheet.answers = options.answers;
    // Refused with 2 before any lesson file is prepared. A PNG prepared above is not put in place
    // then either, as that happens only at the end.
    if (const std::string refusal = web_address_refusal({sheet}, options); !refusal.empty()) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n", refusal.c_str());
        return 2;
    }
    if (!options.sheet_file.empty()) {
        const WorksheetFormat format = worksheet_format(options.sheet_file);
        if (!outputs.prepare(options.sheet_file, [&](std::FILE* file, std::string& error) {
                return write_worksheet(sheet, format, file, error);
            }))
            return 1;
    }
    if (!write_scenario_files(sheet, options, outputs)) return 1;
    // Both read the machine at the stop asked for, so they must stay ahead of the GIF. With both
    // options the variables come first and the screen text after them.
    if (options.state) print_state(run);
    if (options.text) std::fputs(screen_text(machine.screen).c_str(), stdout);
    // Kept as the last output to be prepared, because writing it steps the run through a whole
    // pass.
    if (!options.gif_file.empty()) {
        if (!outputs.prepare(options.gif_file,
                             [&](std::FILE* file, std::string& error) { return write_pass_gif(run, file, error); }))
            return 1;
    }
    // Reached only when every output was prepared, so a failure in one of them returns before
    // another takes its real name.
    if (!outputs.put_in_place()) return 1;
    return end_standard_output("kolmera-snapshot");
}

}  // namespace

// Out of memory, the tool ends as any failure does: one line, and no file left half made
// (the temporary files go as the stack unwinds).
int main(int argc, char** argv) try {
    // A file too large for the limit (ulimit -f) is a write that fails, not a signal that
    // kills the tool with its temporary file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Drops the program's own name. An empty list is valid: the parser then turns on --text.
    return snapshot(std::vector<std::string>(argv + 1, argv + argc));
} catch (const std::bad_alloc&) {
    return end_out_of_memory("kolmera-snapshot");
}
