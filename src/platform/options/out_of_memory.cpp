#include "platform/options/out_of_memory.h"

#include <unistd.h>

namespace kolmera {

int end_out_of_memory(std::string_view program) {
    // Straight to the descriptor: nothing here may need memory of its own.
    static constexpr std::string_view said = ": out of memory\n";
    const bool written = write(STDERR_FILENO, program.data(), program.size()) >= 0 &&
                         write(STDERR_FILENO, said.data(), said.size()) >= 0;
    static_cast<void>(written);  // nothing else can be told
    return 1;
}

}  // namespace kolmera
