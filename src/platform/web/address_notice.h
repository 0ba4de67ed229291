// The page's notice, in Dutch, for an address that opens no scenario: what is wrong (the
// clock, the key name or the count the fragment gives, quoted as given), and that the page
// started as without an address. A long text is cut short; characters that would not show
// are written as escapes (platform/options/printable_text.h).
#pragma once

#include <string>

#include "platform/options/scenario_options.h"

namespace kolmera {

// "Dit adres opent geen scenario: "blah" is geen toetsnaam. Kolmera is gestart met de klok
// van nu."
std::string address_notice(const ScenarioError& error);

}  // namespace kolmera
