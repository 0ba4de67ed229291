#include "lesson/worksheet_student.h"

#include "lesson/name_characters.h"
#include "lesson/qr_code.h"
#include "platform/options/scenario_options.h"

namespace kolmera {

namespace {

// The address of a run of the first build (the desktop program and the page) or of the
// second (the terminal build), started at `start_clock`; `page` is the page's web address,
// empty: "kolmera.html".
ScenarioAddress worksheet_address(BuildKind build, const std::string& page, float start_clock,
                                  const std::vector<Key>& way_back) {
    ScenarioAddress address;
    address.command = scenario_command(command_name(build), start_clock, way_back);
    if (opens_in_page(build))
        address.web_address = scenario_address(page.empty() ? "kolmera.html" : page, start_clock, way_back);
    return address;
}

}  // namespace

Worksheet student_sheet(const SheetSetting& setting, const Scenario& scenario, float start_clock,
                        const std::vector<Key>& way_back, const std::string& name) {
    Worksheet sheet;
    sheet.scenario = scenario;
    sheet.exposures = setting.exposures;
    sheet.address = worksheet_address(setting.build, setting.web_address, start_clock, way_back);
    sheet.student_name = printed_name(name).text;
    sheet.written_name = name;
    if (!setting.web_address.empty() && !sheet.address.web_address.empty()) {
        sheet.address_code = qr_code_for_print(sheet.address.web_address);
        sheet.address_too_long_for_code = sheet.address_code.empty();
    }
    return sheet;
}

}  // namespace kolmera
