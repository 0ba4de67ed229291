// The page's address as the way to a scenario and back: `kolmera.html#clock=SECONDS&keys=LIST`
// opens it (platform/options/scenario_options.h reads the fragment), and the page keeps its address
// naming the scenario on the screen, so that a copy of it or a reload gives that scenario.
// An address without a fragment is read from its query instead (`kolmera.html?clock=...`,
// as people type it), and rewritten as a fragment.
#pragma once

#include <optional>
#include <vector>

#include "platform/keys/key.h"
#include "platform/options/scenario_options.h"

namespace kolmera {

// The scenario the address names; nothing of it, and the error, when it is wrong.
FragmentReading scenario_in_address();

// Puts the scenario into the address as its fragment, in place of what was there (a query
// too): no history entry, and no `hashchange`.
void write_address(float first_reading, const std::vector<Key>& keys);

// Once, when the page is set up: `opened` is called whenever the fragment is changed from
// outside (a pasted address, a link, `location.hash`, the history's back and forward), never
// for the page's own rewrites.
void when_address_changes(void (*opened)());

// Once, when the page is set up: the end page's button that copies the address, where the
// browser lets a page write to the clipboard.
void set_up_address_copy();

// The end page shows the address, to be copied.
void show_address_at_end();

// The notice outside the picture that says what is wrong with the address; none when
// `error` is empty.
void show_address_notice(const std::optional<ScenarioError>& error);

}  // namespace kolmera
