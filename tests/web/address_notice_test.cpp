// The page's notice for an address that opens no scenario names, in Dutch, what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/address_notice.h"

namespace kolmera {
namespace {

using Kind = ScenarioError::Kind;

TEST(AddressNotice, NamesWhatIsWrongInDutch) {
    const struct {
        ScenarioError error;
        const char* reason;
    } cases[] = {
        {{Kind::bad_clock, "86400"}, "de klok \"86400\" is geen aantal seconden van 0 tot 86400"},
        {{Kind::unknown_key, "blah"}, "\"blah\" is geen toetsnaam"},
        {{Kind::unknown_key, ""}, "er staat een lege toetsnaam in de lijst"},
        {{Kind::bad_count, "3*0"}, "het aantal in \"3*0\" is geen geheel getal van 1 tot een miljard"},
        {{Kind::too_many_keys, "x*2"}, "met \"x*2\" worden het meer dan een miljoen toetsen"},
        {{Kind::bad_escape, "keys=%zz"}, "\"keys=%zz\" bevat een ongeldige %-code"},
        // What would not show is written as an escape; valid UTF-8 stays.
        {{Kind::unknown_key, "\x1b[2J"}, "\"\\e[2J\" is geen toetsnaam"},
        {{Kind::unknown_key, "\xff\xc3\xa9"}, "\"\\xff\xc3\xa9\" is geen toetsnaam"},
        // A mirrored or hidden character shows as its code, so the notice reads as typed.
        {{Kind::unknown_key, "\u202Ethgir"}, "\"\\u{202e}thgir\" is geen toetsnaam"},
        {{Kind::unknown_key, "ri\u200Bght"}, "\"ri\\u{200b}ght\" is geen toetsnaam"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(address_notice(c.error),
                  "Dit adres opent geen scenario: " + std::string(c.reason) + ". Kolmera is gestart met de klok van nu.");
    }
}

TEST(AddressNotice, CutsALongTextShortBetweenCharacters) {
    const std::string forty_letters(40, 'a');
    EXPECT_EQ(address_notice({Kind::unknown_key, forty_letters}),
              "Dit adres opent geen scenario: \"" + forty_letters + "\" is geen toetsnaam. Kolmera is gestart met de klok van nu.");
    // Forty characters of two bytes each, then the ellipsis.
    std::string long_name;
    for (int i = 0; i < 50; ++i) long_name += "\xc3\xa9";
    EXPECT_EQ(address_notice({Kind::unknown_key, long_name}),
              "Dit adres opent geen scenario: \"" + long_name.substr(0, 80) +
                  "\xe2\x80\xa6\" is geen toetsnaam. Kolmera is gestart met de klok van nu.");
}

}  // namespace
}  // namespace kolmera
