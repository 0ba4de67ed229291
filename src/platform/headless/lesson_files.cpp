#include "platform/headless/lesson_files.h"

#include <functional>

#include "lesson/class_set.h"
#include "lesson/scenario_data_csv.h"
#include "lesson/worksheet_student.h"
#include "platform/headless/class_names.h"
#include "control/headless_program.h"
#include "platform/headless/snapshot_run.h"
#include "platform/headless/written_output.h"

namespace kolmera {

namespace {

// CSV is written with stdio; OutputFile reports a failed write when it commits.
bool write_data(const std::string& path, const std::function<void(std::FILE*)>& write) {
    return write_output(path, [&](std::FILE* file, std::string&) {
        write(file);
        return true;
    });
}

// The scenario a drawn start clock and keys reach: the restart after the last key.
std::optional<ReachedScenario> reach(float clock, BuildKind build, const std::vector<Key>& keys) {
    HeadlessProgram run(clock, build, keys);
    SnapshotOptions stop_at_restart;
    stop_at_restart.stop = SnapshotOptions::Stop::restart;
    run_snapshot(run, stop_at_restart);
    if (run.ended()) return std::nullopt;
    return ReachedScenario{run.machine().scenario, run.program().way_back()};
}

}  // namespace

bool write_scenario_files(const Worksheet& sheet, const SnapshotOptions& options) {
    if (!options.answer_sheet_file.empty() &&
        !write_output(options.answer_sheet_file, [&](std::FILE* file, std::string& error) {
            return write_answer_sheet({sheet}, false, file, error);
        }))
        return false;
    return options.data_file.empty() ||
           write_data(options.data_file, [&](std::FILE* file) { write_exposure_data(sheet, file); });
}

int write_class_files(const SnapshotOptions& options, float start_clock) {
    std::vector<std::string> names(static_cast<std::size_t>(options.class_size));
    if (!options.class_file.empty()) {
        std::string error;
        const auto listed = read_class_names(options.class_file, largest_class, error);
        if (!listed) {
            std::fprintf(stderr, "kolmera-snapshot: %s\n", error.c_str());
            return 2;
        }
        names = *listed;
    }
    const SheetSetting setting{options.exposures, options.build, options.web_address};
    const auto sheets = class_sheets(start_clock, names, setting, [&](float clock, const std::vector<Key>& keys) {
        return reach(clock, options.build, keys);
    });
    if (!sheets) {
        std::fprintf(stderr, "kolmera-snapshot: too few scenarios of this clock read clean for a class of %zu\n",
                     names.size());
        return 1;
    }
    const bool written =
        (options.sheet_file.empty() ||
         write_output(options.sheet_file,
                      [&](std::FILE* file, std::string& error) { return write_class_sheets(*sheets, file, error); })) &&
        (options.answer_sheet_file.empty() ||
         write_output(options.answer_sheet_file, [&](std::FILE* file, std::string& error) {
             return write_answer_sheet(*sheets, true, file, error);
         })) &&
        (options.data_file.empty() ||
         write_data(options.data_file, [&](std::FILE* file) { write_class_data(*sheets, file); }));
    return written ? 0 : 1;
}

}  // namespace kolmera
