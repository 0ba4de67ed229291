/*
 * Ends a program's output by flushing stdout and turning a failed flush or an earlier write error
 * into exit status 1.
 */
#include "platform/options/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace kolmera {

int end_standard_output(std::string_view program) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    if (errno != EPIPE)
        std::fprintf(stderr, "%s: cannot write standard output: %s\n", std::string(program).c_str(),
                     std::strerror(errno));
    return 1;
}

}  // namespace kolmera
