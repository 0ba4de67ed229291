// The teacher's summary of a class set: per student the name (or number), the command that
// opens the scenario and its key answers: the velocities after the collision, the total
// momentum, the share of the kinetic energy lost and e. As rows for the summary pages and
// for a spreadsheet: the pages print the velocities in the panel's template and the rest to
// four significant digits, the spreadsheet the single-precision values in full.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lesson/page.h"
#include "lesson/worksheet.h"

namespace kolmera {

struct SummaryRow {
    std::string student, command, web_address;  // the name as printed
    std::string written_name;                    // the name as written
    float ux1, uy1, ux2, uy2, px, py;
    float largest_momentum;  // the scale of the total momentum
    float energy_lost;
    std::optional<float> e;  // none when the particles have no relative velocity
};

SummaryRow summary_row(const Worksheet& sheet);

// "3. Name" as the summary prints student `number`'s name (as printed): shortened with an
// ellipsis where it is too long for its room at 8 pt.
std::string numbered_name(const std::string& name, int number);

// As many A4 pages as the rows need, each headed by `command`, which makes the class again.
std::vector<Page> class_summary_pages(const std::vector<Worksheet>& sheets, const std::string& command);

}  // namespace kolmera
