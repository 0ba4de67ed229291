// The page's address as the way to a scenario and back: `kolmera.html#clock=SECONDS&keys=LIST`
// opens it (platform/scenario_options.h reads the fragment), and the page keeps its address
// naming the scenario on the screen, so that a copy of it or a reload gives that scenario.
#pragma once

#include <vector>

#include "platform/key.h"
#include "platform/scenario_options.h"

namespace kolmera {

// The scenario the address names; nothing of it, and `bad` set, when its fragment is wrong.
ScenarioOptions scenario_in_address(bool& bad);

// Puts the scenario into the address, in place of what was there: no history entry.
void write_address(float first_reading, const std::vector<Key>& keys);

// Once, when the page is set up: the end page's button that copies the address, where the
// browser lets a page write to the clipboard.
void set_up_address_copy();

// The end page shows the address, to be copied.
void show_address_at_end();

// The one line, outside the picture, that says the address named no scenario.
void show_address_notice(bool shown);

}  // namespace kolmera
