// The A4 worksheet of a scenario, drawn as vectors with cairo. Page 1, for the students: a
// strobe picture of the collision on a centimetre grid, the masses and the time between
// exposures, tables to fill in and room for the momentum parallelograms, with the command
// and the web address that open the scenario at home. Page 2, only with `answers`: the
// tables filled in with the panel's number templates, the totals, the kinetic energy, the
// coefficient of restitution and the parallelograms to scale. A .pdf holds the pages; an
// .svg holds one page: page 1, or page 2 with `answers`. Every text is Dutch.
#pragma once

#include <string>

#include "model/scenario.h"
#include "platform/headless/worksheet_address.h"

namespace kolmera {

struct Worksheet {
    Scenario scenario;
    int exposures = 7;  // per phase, 2 to 25
    bool answers = false;
    ScenarioAddress address;
};

// False, with `error` saying why, when the file cannot be written; no partial file is left.
bool write_worksheet(const Worksheet& sheet, const std::string& path, std::string& error);

}  // namespace kolmera
