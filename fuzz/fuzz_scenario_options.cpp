// libFuzzer target: the reading of a scenario's clock and keys, as the programs' --clock and
// --keys and the page's address take them. No crash, no hang, no read past the input; what
// was read, written back out, reads as the same again; what was refused is echoed with no
// control character.
//
// Input: one byte that picks what the rest is, then the text:
//   0  a key list of the first build      1  a key list of the second build
//   2  a page's fragment                  3  a clock reading
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/options/program_options.h"
#include "platform/options/scenario_options.h"
#include "requirement.h"

using namespace kolmera;

namespace {

constexpr fuzzing::Requirement require{"kolmera-fuzz-options"};

void echoed_without_controls(const ScenarioError& error) {
    for (char c : scenario_error_message(error))
        require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a control character echoed");
}

void key_list(std::string_view text, BuildKind build) {
    std::vector<Key> keys;
    if (const auto error = read_key_list(text, build, keys)) return echoed_without_controls(*error);
    require(static_cast<long>(keys.size()) <= most_listed_keys, "more keys than a list may hold");
    const std::string written = key_list_text(keys);
    std::vector<Key> again;
    if (keys.empty()) {
        require(written.empty(), "no keys written as a list");
        return;
    }
    require(!read_key_list(written, build, again), "a written list does not read");
    require(again == keys, "a written list reads as other keys");
}

void fragment(std::string_view text) {
    const FragmentReading reading = read_fragment(text);
    if (reading.error) return echoed_without_controls(*reading.error);
    const float clock = reading.options.clock.value_or(0.0f);
    const FragmentReading again = read_fragment(scenario_fragment(clock, reading.options.keys));
    require(!again.error, "a written fragment does not read");
    require(again.options.clock == clock, "a written fragment reads as another clock");
    require(again.options.keys == reading.options.keys, "a written fragment reads as other keys");
}

void clock(std::string_view text) {
    const auto reading = clock_from_text(text);
    if (!reading) return;
    require(*reading >= 0.0f && *reading < 86400.0f, "a clock outside the day");
    require(clock_from_text(clock_text(*reading)) == reading, "a written clock reads as another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0: key_list(text, BuildKind::first); break;
    case 1: key_list(text, BuildKind::second); break;
    case 2: fragment(text); break;
    default: clock(text); break;
    }
    return 0;
}
