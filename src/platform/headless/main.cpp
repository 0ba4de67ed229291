// kolmera-snapshot: the program run headless, writing what the screen shows and the
// scenario's state. A teacher who notes the clock can hand students the same scenario.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "control/program_insides.h"
#include "lesson/pass_pictures.h"
#include "lesson/worksheet.h"
#include "platform/cell_reading.h"
#include "platform/headless/gif_file.h"
#include "platform/headless/png_file.h"
#include "platform/headless/replacing_file.h"
#include "platform/headless/snapshot_options.h"
#include "platform/headless/snapshot_run.h"
#include "platform/local_time.h"
#include "platform/printable_text.h"
#include "platform/program_options.h"

using namespace kolmera;

namespace {

void print_state(const Program& program) {
    const Machine& m = ProgramInsides::machine(program);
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
    for (const auto& [name, value] : values) std::printf("%s %.9g\n", name, double{value});
    std::printf("frames %ld\nended %d\n", r.frames_last_phase, program.ended() ? 1 : 0);
}

// The sheet written in full under its name, or no file at all.
bool write_sheet_file(const Worksheet& sheet, const std::string& path, std::string& error) {
    ReplacingFile file;
    if (!file.open(path, error)) return false;
    if (!write_worksheet(sheet, worksheet_format(path), file.file(), error)) {
        error = "cannot write " + printable_text(path) + ": " + error;
        return false;
    }
    return file.commit(error);
}

// The pass from the run's restart stop as a looping GIF.
bool write_pass_gif(HeadlessProgram& run, const std::string& path, std::string& error) {
    GifFile gif;
    if (!gif.open(path, error)) return false;
    const PassLength pass =
        take_pass_pictures(run.machine().screen.framebuffer(), [&run] { return run.step(); },
                           [&gif](const Framebuffer& screen, long hundredths) { gif.add_picture(screen, hundredths); });
    return gif.finish(pass.end_hundredths, error);
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = parse_snapshot_options(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(snapshot_usage, stdout);
        return 0;
    }
    if (parsed.version) {
        std::printf("kolmera-snapshot %s\n", kolmera_version);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n%s", parsed.error.c_str(), snapshot_usage);
        return 2;
    }
    const SnapshotOptions& options = *parsed.options;
    const float start_clock = options.clock.value_or(clock_now());
    HeadlessProgram run(start_clock, options.second_build, options.keys);
    run_snapshot(run, options);
    const Machine& machine = run.machine();

    const bool lesson = !options.sheet_file.empty() || !options.gif_file.empty();
    if (lesson && (run.ended() || options.stop == SnapshotOptions::Stop::intro)) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n",
                     run.ended() ? "the run ended with Esc: it reaches no scenario for --sheet or --gif"
                                          : "the run stays on the intro: it reaches no scenario for --sheet");
        return 2;
    }
    std::string error;
    if (!options.png_file.empty() && !write_png(machine.screen.framebuffer(), options.png_file, error)) {
        std::fprintf(stderr, "kolmera-snapshot: %s\n", error.c_str());
        return 1;
    }
    if (!options.sheet_file.empty()) {
        const Worksheet sheet{machine.scenario, options.exposures, options.answers,
                              worksheet_address(options.second_build, options.web_address, start_clock,
                                                run.program().way_back())};
        if (!write_sheet_file(sheet, options.sheet_file, error)) {
            std::fprintf(stderr, "kolmera-snapshot: %s\n", error.c_str());
            return 1;
        }
    }
    if (options.state) print_state(run.program());
    if (options.text) std::fputs(screen_text(machine.screen.framebuffer()).c_str(), stdout);
    if (!options.gif_file.empty()) {
        if (!write_pass_gif(run, options.gif_file, error)) {
            std::fprintf(stderr, "kolmera-snapshot: %s\n", error.c_str());
            return 1;
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
