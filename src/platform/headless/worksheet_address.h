// The command and the web address that open a scenario at home: the program started on the
// same clock reading and typed the keys that changed the scenario, as the live builds print
// them when they end.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/snapshot_options.h"

namespace kolmera {

struct ScenarioAddress {
    std::string command;      // "kolmera --clock 1000.00 --keys 'enter,right*5,3'"
    std::string web_address;  // "kolmera.html#clock=1000.00&keys=enter,right*5,3"; none for
                              // the second build, whose random sequence the page does not have
};

// `way_back` as the run's program gives it (Program::way_back).
ScenarioAddress scenario_address(const SnapshotOptions& options, float start_clock,
                                 const std::vector<Key>& way_back);

}  // namespace kolmera
