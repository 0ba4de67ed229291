// The command and the web address that open a scenario at home: the program started on the
// same clock reading and typed the keys that changed the scenario, as the live builds print
// them when they end.
#pragma once

#include <string>
#include <vector>

#include "platform/keys/key.h"
#include "platform/options/build_kind.h"

namespace kolmera {

struct ScenarioAddress {
    std::string command;      // "kolmera --clock 1000.00 --keys 'enter,right*5,3'"
    std::string web_address;  // "kolmera.html#clock=1000.00&keys=enter,right*5,3"; none for
                              // the second build, whose random sequence the page does not have
};

// The address of a run of the first build (the desktop program and the page) or of the
// second (the terminal build), started at `start_clock`; `way_back` as the run's program
// gives it (Program::way_back). `page` is the page's web address; empty: "kolmera.html".
ScenarioAddress worksheet_address(BuildKind build, const std::string& page, float start_clock,
                                  const std::vector<Key>& way_back);

}  // namespace kolmera
