/*
 * Builds the command and, for a build that opens in the page, the web address from the same clock
 * and keys; for another build web_address stays empty.
 */
#include "lesson/worksheet_address.h"

#include "platform/options/scenario_options.h"

namespace kolmera {

ScenarioAddress worksheet_address(BuildKind build, const std::string& page, float start_clock,
                                  const std::vector<Key>& way_back) {
    ScenarioAddress address;
    address.command = scenario_command(command_name(build), start_clock, way_back);
    if (opens_in_page(build))
        address.web_address = scenario_address(page.empty() ? "kolmera.html" : page, start_clock, way_back);
    return address;
}

}  // namespace kolmera
