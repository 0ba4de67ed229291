#include "lesson/worksheet_address.h"

#include "platform/options/scenario_options.h"

namespace kolmera {

ScenarioAddress worksheet_address(bool second_build, const std::string& page, float start_clock,
                                  const std::vector<Key>& way_back) {
    ScenarioAddress address;
    address.command = scenario_command(second_build ? "kolmera-term" : "kolmera", start_clock, way_back);
    if (!second_build)
        address.web_address = scenario_address(page.empty() ? "kolmera.html" : page, start_clock, way_back);
    return address;
}

}  // namespace kolmera
