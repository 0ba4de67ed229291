/*
 * Reads CPUID in one function and judges the values in another, so the rule itself touches no
 * hardware.
 */
#include "platform/term/processor_check.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace kolmera {

bool is_80386_or_later(const ProcessorIdentity& processor) {
    if (!processor.answers_cpuid) return !processor.long_mode;
    unsigned family = (processor.signature >> 8) & 0xF;
    // The extended family counts only at 15: signature 0x00800F00 gives 15 + 8 = 23.
    if (family == 0xF) family += (processor.signature >> 20) & 0xFF;
    return family >= 3;
}

bool processor_is_80386_or_later() {
#if defined(__i386__) || defined(__x86_64__)
    ProcessorIdentity processor;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Gives 0 where leaf 1 is unavailable, and the signature then stays 0.
    processor.answers_cpuid = __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0;
    processor.signature = eax;
#if defined(__x86_64__)
    processor.long_mode = true;
#endif
    return is_80386_or_later(processor);
#else
    return sizeof(void*) >= 4;
#endif
}

}  // namespace kolmera
