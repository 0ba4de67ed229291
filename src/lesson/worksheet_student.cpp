/*
 * Gathers the scenario, the settings and the way back into one worksheet.
 */
#include "lesson/worksheet_student.h"

#include "lesson/qr_code.h"

namespace kolmera {

Worksheet student_sheet(const SheetSetting& setting, const Scenario& scenario, float start_clock,
                        const std::vector<Key>& way_back, const std::string& name) {
    Worksheet sheet;
    sheet.scenario = scenario;
    sheet.exposures = setting.exposures;
    sheet.address = worksheet_address(setting.build, setting.web_address, start_clock, way_back);
    sheet.student_name = name;
    // The flag is set only when a code was asked for and came back empty; with no school page
    // named, an empty code is normal and says nothing about length.
    if (!setting.web_address.empty() && !sheet.address.web_address.empty()) {
        sheet.address_code = qr_code_for_print(sheet.address.web_address);
        sheet.address_too_long_for_code = sheet.address_code.empty();
    }
    return sheet;
}

}  // namespace kolmera
