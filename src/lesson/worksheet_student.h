// One student's worksheet, as the snapshot tool hands it out for one scenario or as a page of
// a class set: the scenario reached, its way back (command, web address and, where the
// school's own page is named, a QR code of the address), and the student's name.
#pragma once

#include <string>
#include <vector>

#include "lesson/worksheet.h"
#include "model/scenario.h"
#include "platform/keys/key.h"
#include "platform/options/build_kind.h"

namespace kolmera {

struct SheetSetting {
    int exposures = 7;
    BuildKind build = BuildKind::first;
    std::string web_address;  // the school's page; empty: "kolmera.html", and no QR code
};

// `way_back` as the run's program gives it (Program::way_back).
Worksheet student_sheet(const SheetSetting& setting, const Scenario& scenario, float start_clock,
                        const std::vector<Key>& way_back, const std::string& name = "");

}  // namespace kolmera
