#include "platform/options/out_of_memory.h"

#include <unistd.h>

#include "platform/options/farewell_line.h"

namespace kolmera {

int end_out_of_memory(std::string_view program) {
    // Straight to the descriptor: nothing here may need memory of its own, and nothing else
    // can be told if it fails.
    static constexpr std::string_view said = ": out of memory\n";
    if (write_whole(STDERR_FILENO, program.data(), program.size())) write_whole(STDERR_FILENO, said.data(), said.size());
    return 1;
}

}  // namespace kolmera
