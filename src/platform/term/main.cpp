// kolmera-term: the second build of kolmera, in a terminal. `kolmera-term --help` tells its
// options: the clock's first reading and keys to type after start.
#include <string>
#include <vector>

#include "platform/term/processor_check.h"
#include "platform/term/terminal_run.h"

int main(int argc, char** argv) {
    return kolmera::run_in_terminal({argv + 1, argv + argc}, kolmera::processor_is_80386_or_later);
}
