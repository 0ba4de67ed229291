/*
 * Builds the command and the web address of a scenario from one clock reading and key list, so
 * both open the same one.
 */
#include "platform/headless/worksheet_address.h"

#include "platform/scenario_options.h"

namespace kolmera {

ScenarioAddress scenario_address(const SnapshotOptions& options, float start_clock,
                                 const std::vector<Key>& way_back) {
    ScenarioAddress address;
    address.command = scenario_command(options.second_build ? "kolmera-term" : "kolmera", start_clock, way_back);
    if (!options.second_build) {
        const std::string page = options.web_address.empty() ? "kolmera.html" : options.web_address;
        // The string as first argument selects another overload, so this is no recursion.
        address.web_address = scenario_address(page, start_clock, way_back);
    }
    return address;
}

}  // namespace kolmera
