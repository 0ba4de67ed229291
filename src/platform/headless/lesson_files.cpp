#include "platform/headless/lesson_files.h"

#include <functional>

#include "lesson/class_set.h"
#include "lesson/scenario_data_csv.h"
#include "lesson/worksheet_student.h"
#include "platform/headless/class_names.h"
#include "platform/headless/headless_program.h"
#include "platform/headless/replacing_file.h"
#include "platform/headless/snapshot_run.h"
#include "platform/printable_text.h"

namespace kolmera {

namespace {

using WriteOnto = std::function<bool(std::FILE* file, std::string& error)>;

bool write_file(const std::string& path, const WriteOnto& write, std::string& error) {
    ReplacingFile file;
    if (!file.open(path, error)) return false;
    if (!write(file.file(), error)) {
        error = "cannot write " + printable_text(path) + ": " + error;
        return false;
    }
    return file.commit(error);
}

bool write_data(const std::string& path, const std::function<void(std::FILE*)>& write, std::string& error) {
    return write_file(
        path,
        [&](std::FILE* file, std::string&) {
            write(file);
            return true;
        },
        error);
}

// The scenario a drawn start clock and keys reach: the restart after the last key.
std::optional<ReachedScenario> reach(float clock, bool second_build, const std::vector<Key>& keys) {
    HeadlessProgram run(clock, second_build, keys);
    SnapshotOptions stop_at_restart;
    stop_at_restart.stop = SnapshotOptions::Stop::restart;
    run_snapshot(run, stop_at_restart);
    if (run.ended()) return std::nullopt;
    return ReachedScenario{run.machine().scenario, run.program().way_back()};
}

int failed(const std::string& error, int status) {
    std::fprintf(stderr, "kolmera-snapshot: %s\n", error.c_str());
    return status;
}

}  // namespace

bool write_scenario_files(const Worksheet& sheet, const SnapshotOptions& options, std::string& error) {
    if (!options.answer_sheet_file.empty()) {
        const bool written = write_file(
            options.answer_sheet_file,
            [&](std::FILE* file, std::string& why) { return write_answer_sheet({sheet}, false, file, why); }, error);
        if (!written) return false;
    }
    if (!options.data_file.empty() &&
        !write_data(options.data_file, [&](std::FILE* file) { write_exposure_data(sheet, file); }, error))
        return false;
    return true;
}

int write_class_files(const SnapshotOptions& options, float start_clock) {
    std::string error;
    std::vector<std::string> names(static_cast<std::size_t>(options.class_size));
    if (!options.class_file.empty()) {
        const auto listed = read_class_names(options.class_file, largest_class, error);
        if (!listed) return failed(error, 2);
        names = *listed;
    }
    const SheetSetting setting{options.exposures, options.second_build, options.web_address};
    const auto sheets = class_sheets(start_clock, names, setting, [&](float clock, const std::vector<Key>& keys) {
        return reach(clock, options.second_build, keys);
    });
    if (!sheets) return failed("too few scenarios of this clock read clean for a class of " +
                                   std::to_string(names.size()), 1);
    const bool written =
        (options.sheet_file.empty() ||
         write_file(options.sheet_file, [&](std::FILE* f, std::string& why) { return write_class_sheets(*sheets, f, why); },
                    error)) &&
        (options.answer_sheet_file.empty() ||
         write_file(options.answer_sheet_file,
                    [&](std::FILE* f, std::string& why) { return write_answer_sheet(*sheets, true, f, why); }, error)) &&
        (options.data_file.empty() ||
         write_data(options.data_file, [&](std::FILE* f) { write_class_data(*sheets, f); }, error));
    return written ? 0 : failed(error, 1);
}

}  // namespace kolmera
