// kolmera-term: the second build of kolmera, in a terminal. It takes no command line.
#include "platform/local_time.h"
#include "platform/term/processor_check.h"
#include "platform/term/terminal_run.h"

int main() {
    kolmera::LocalTimeClock clock;
    return kolmera::run_in_terminal(clock, kolmera::processor_is_80386_or_later);
}
