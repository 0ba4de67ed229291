#include "platform/term/processor_check.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace kolmera {

bool processor_is_80386_or_later() {
#if defined(__i386__) || defined(__x86_64__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
#if defined(__x86_64__)
        return false;  // every processor with long mode answers CPUID
#else
        return true;
#endif
    }
    unsigned family = (eax >> 8) & 0xF;
    if (family == 0xF) family += (eax >> 20) & 0xFF;
    return family >= 3;
#else
    return sizeof(void*) >= 4;
#endif
}

}  // namespace kolmera
