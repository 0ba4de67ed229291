// The command and the web address that open a scenario at home: the program started on the
// same clock reading and typed the same keys. Made from the snapshot tool's own options.
#pragma once

#include <string>

#include "platform/headless/snapshot_options.h"

namespace kolmera {

struct ScenarioAddress {
    std::string command;      // "kolmera --clock 1000.00 --keys 'enter,right*5,3'"
    std::string web_address;  // "kolmera.html#clock=1000.00&keys=enter,right*5,3"; none for
                              // the second build, whose random sequence the page does not have
};

ScenarioAddress scenario_address(const SnapshotOptions& options, float start_clock);

}  // namespace kolmera
