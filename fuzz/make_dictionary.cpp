// kolmera-fuzz-dictionary: prints the libFuzzer dictionary of the fuzz target's keys, made
// from the program's table of bound keys: each key typed once, and pressed again and again.
// The operations that take the program somewhere (operations.dict) come before it.
#include <cstdio>
#include <initializer_list>

#include "platform/options/scenario_options.h"
#include "repeated_keys.h"

namespace {

void print_bytes(const char* name, std::initializer_list<unsigned> bytes) {
    std::printf("%s=\"", name);
    for (unsigned b : bytes) std::printf("\\x%02x", b);
    std::printf("\"\n");
}

}  // namespace

int main() {
    using namespace kolmera;
    char name[64];
    for (std::size_t i = 0; i < fuzzing::repeated_keys.size(); ++i) {
        const Key key = fuzzing::repeated_keys[i];
        const auto text = key.text();
        const bool bound = i < std::size(bound_keys);
        const auto first = static_cast<unsigned char>(text[0]);
        if (bound) std::printf("# %s\n", key_list_name(key).c_str());
        std::snprintf(name, sizeof name, "key_%zu", i);
        // 90 xx types an extended key's scan code, 91 xx any character.
        if (text.size() == 2) print_bytes(name, {0x90, static_cast<unsigned char>(text[1])});
        else print_bytes(name, {0x91, first});
        std::snprintf(name, sizeof name, "%s_%zu_again", bound ? "bound" : "unbound", i);
        print_bytes(name, {0x9f, static_cast<unsigned>(i)});
    }
    return 0;
}
