// The snapshot tool's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/options/build_kind.h"

#include "platform/keys/key.h"

namespace kolmera {

struct SnapshotOptions {
    enum class Stop { intro, restart, collision, departure, frames };

    std::optional<float> clock;  // the start reading; now when absent
    BuildKind build = BuildKind::first;
    std::vector<Key> keys;
    Stop stop = Stop::collision;
    long frames = 0;  // with Stop::frames
    std::string png_file;
    bool text = false;
    bool state = false;
    // The lesson's outputs: a worksheet of the scenario reached, and one pass as a GIF.
    std::string sheet_file;  // ends in .pdf or .svg
    bool answers = false;    // the sheet's second page
    int exposures = 7;       // per phase, 2 to 25
    std::string web_address; // the hosted page, instead of kolmera.html
    std::string gif_file;
    // The teacher's file (the answers) and the numbers for a spreadsheet.
    std::string answer_sheet_file;  // ends in .pdf
    std::string data_file;
    // A class set instead of the one scenario: a count of students, or a file of names.
    int class_size = 0;
    std::string class_file;
    bool class_set() const { return class_size > 0 || !class_file.empty(); }
};

struct ParsedOptions {
    std::optional<SnapshotOptions> options;
    std::string error;  // names what is wrong when there are no options
    bool help = false;
    bool version = false;
};

ParsedOptions parse_snapshot_options(const std::vector<std::string>& args);

extern const char* const snapshot_usage;

}  // namespace kolmera
