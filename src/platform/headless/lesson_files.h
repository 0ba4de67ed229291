// The snapshot tool's lesson files: for the scenario reached, the teacher's answer sheet and
// the exposures as CSV; for a class set drawn from the start clock, the students' pages, the
// teacher's file and a row per student as CSV. Each file is written in full under its name,
// or not at all (platform/headless/written_output.h).
#pragma once

#include <string>
#include <vector>

#include "lesson/worksheet.h"
#include "platform/headless/snapshot_options.h"
#include "platform/headless/written_output.h"

namespace kolmera {

// The refusal of a --web-address too long for the foot of the sheets, naming how many of
// its characters fit; empty where every sheet's address fits, or no page is written.
std::string web_address_refusal(const std::vector<Worksheet>& sheets, const SnapshotOptions& options);

// --answer-sheet and --data for `sheet`, where asked, prepared among `outputs`; false, after
// a line on stderr, when a file cannot be written.
bool write_scenario_files(const Worksheet& sheet, const SnapshotOptions& options, WrittenOutputs& outputs);

// The class set of --class from `start_clock`: the exit status, its error printed on stderr
// (2 for a class list that is no use, 1 for a file that cannot be written). The summary
// prints `class_command`, which makes the class again.
int write_class_files(const SnapshotOptions& options, float start_clock, const std::string& class_command);

}  // namespace kolmera
