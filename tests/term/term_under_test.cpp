// kolmera-term as the tests run it: the same program with the same options, and one that
// the released one never offers: `--refuse-processor` makes the processor check fail.
#include <string>
#include <vector>

#include "platform/term/terminal_run.h"

using namespace kolmera;

namespace {

bool refuse() { return false; }

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    ProcessorCheck check = processor_is_80386_or_later;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--refuse-processor") check = refuse;
        else args.emplace_back(argv[i]);
    }
    return run_in_terminal(args, check);
}
