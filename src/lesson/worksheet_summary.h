// The teacher's summary of a class set: per student the name (or number), the command that
// opens the scenario and its key answers: the velocities after the collision, the total
// momentum, the share of the kinetic energy lost and e. As rows for the summary pages and
// for a spreadsheet; the numbers are the single-precision values as a person writes them.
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
    float ux1, uy1, ux2, uy2, px, py, energy_lost;
    std::optional<float> e;  // none when the particles have no relative velocity
};

SummaryRow summary_row(const Worksheet& sheet);

// As many A4 pages as the rows need.
std::vector<Page> class_summary_pages(const std::vector<Worksheet>& sheets);

}  // namespace kolmera
