// The second build refuses to run on a processor older than the 80386.
#pragma once

namespace kolmera {

// What an x86 processor says of itself: whether it answers CPUID, and if so the signature
// of CPUID leaf 1 (EAX: family in bits 8 to 11, extended family in bits 20 to 27).
struct ProcessorIdentity {
    bool answers_cpuid = false;
    unsigned signature = 0;
    bool long_mode = false;  // the code runs in 64-bit mode
};

// True for an 80386 or later. A family of three is the 80386. A processor without CPUID in
// 32-bit mode is an 80386 or an early 80486, since an 80286 cannot run this code at all; in
// 64-bit mode every processor answers CPUID, so one that does not is not to be trusted.
bool is_80386_or_later(const ProcessorIdentity& processor);

// The decision for this machine. Processors other than x86 with a flat 32-bit address
// space are of the 80386's class and beyond.
bool processor_is_80386_or_later();

using ProcessorCheck = bool (*)();

inline constexpr const char* processor_refusal = "No 80386+\n";

}  // namespace kolmera
