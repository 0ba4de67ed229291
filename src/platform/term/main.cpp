// kolmera-term: the second build of kolmera, in a terminal. `kolmera-term --help` tells its
// options: the clock's first reading and keys to type after start.
#include <new>
#include <string>
#include <vector>

#include "platform/options/build_kind.h"
#include "platform/options/out_of_memory.h"
#include "platform/term/processor_check.h"
#include "platform/term/terminal_run.h"

int main(int argc, char** argv) try {
    return kolmera::run_in_terminal({argv + 1, argv + argc}, kolmera::processor_is_80386_or_later);
} catch (const std::bad_alloc&) {
    // The terminal is handed back as the stack unwinds.
    return kolmera::end_out_of_memory(kolmera::command_name(kolmera::BuildKind::second));
}
