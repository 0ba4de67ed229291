/*
 * Feeds a table of processor signatures to is_80386_or_later and compares the verdicts. The
 * identities come from the table instead of the machine running the test, so old processors can be
 * covered as well.
 */
#include "platform/term/processor_check.h"

#include <gtest/gtest.h>

namespace kolmera {
namespace {

// Signatures as processors report them in CPUID leaf 1.
TEST(ProcessorCheck, DecidesByTheFamilyTheProcessorReports) {
    struct Case {
        const char* processor;
        // In order: whether the processor has CPUID, its leaf 1 signature, and whether the mode is
        // 64-bit.
        ProcessorIdentity identity;
        bool accepted;
    };
    // The base family is bits 8 to 11, so 0x0543 gives 5. The extended bits count only with base
    // family 15: 0x00A20F10 gives 15 + 10, but 0x0FF00200 stays at 2.
    const Case cases[] = {
        {"80286 (family 2)", {true, 0x0200, false}, false},
        {"family 0", {true, 0x0000, false}, false},
        {"80386 (family 3)", {true, 0x0300, false}, true},
        {"80486DX4 (family 4)", {true, 0x0480, false}, true},
        {"Pentium (family 5)", {true, 0x0543, false}, true},
        {"Core i7-8700 (family 6)", {true, 0x000906EA, true}, true},
        {"Pentium 4 (family 15)", {true, 0x00000F29, false}, true},
        {"Zen 3 (family 15 + 10)", {true, 0x00A20F10, true}, true},
        {"extended family bits with a low family", {true, 0x0FF00200, false}, false},
        {"no CPUID in 32-bit mode: an 80386 or early 80486", {false, 0, false}, true},
        {"no CPUID in 64-bit mode", {false, 0, true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_80386_or_later(c.identity), c.accepted) << c.processor;
}

}  // namespace
}  // namespace kolmera
