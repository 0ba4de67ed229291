// The second build refuses to run on a processor older than the 80386.
#pragma once

namespace kolmera {

// True on an 80386 or later. On x86 the processor says its family through CPUID (three is
// the 80386); a 32-bit x86 without CPUID is an 80386 or an early 80486, since an 80286 cannot
// run this code at all. Other processors with a flat 32-bit address space are of the
// 80386's class and beyond.
bool processor_is_80386_or_later();

using ProcessorCheck = bool (*)();

inline constexpr const char* processor_refusal = "No 80386+\n";

}  // namespace kolmera
