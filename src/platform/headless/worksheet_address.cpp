#include "platform/headless/worksheet_address.h"

#include "platform/scenario_options.h"

namespace kolmera {

ScenarioAddress scenario_address(const SnapshotOptions& options, float start_clock) {
    ScenarioAddress address;
    address.command = scenario_command(options.second_build ? "kolmera-term" : "kolmera", start_clock, options.keys);
    if (!options.second_build) {
        const std::string page = options.web_address.empty() ? "kolmera.html" : options.web_address;
        address.web_address = scenario_address(page, start_clock, options.keys);
    }
    return address;
}

}  // namespace kolmera
