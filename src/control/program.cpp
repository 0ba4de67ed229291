#include "control/program.h"

#include <utility>

#include "control/replay_cycle.h"

namespace kolmera {

Program::Program(Clock& clock, RandomSource& random, std::vector<Key> start_keys)
    : start_keys_(std::move(start_keys)), routine_(run_program(machine_, Services{clock, random})) {
    routine_.start(stack_);
}

Pause Program::resume() {
    take_keys();
    at_a_pause_ = true;
    return routine_.resume_to_pause();
}

void Program::take_keys() {
    if (!typed_all_start_keys()) take_start_key();
    if (typed_all_start_keys())
        while (!typed_.empty()) machine_.keys.push(typed_.poll());
}

void Program::take_start_key() {
    if (typed_.holds(keys::esc)) {
        // The start key in the queue, if any, is still acted on; none after it. The queue
        // holds at most that one while start keys are typed, so Esc fits.
        next_start_key_ = start_keys_.size();
        machine_.keys.push(keys::esc);
    } else if (at_a_pause_ && machine_.keys.empty()) {
        machine_.keys.push(start_keys_[next_start_key_++]);
    }
}

std::vector<Key> Program::way_back() const {
    if (machine_.changing_keys.empty()) return {};
    std::vector<Key> keys{keys::enter};
    keys.insert(keys.end(), machine_.changing_keys.begin(), machine_.changing_keys.end());
    return keys;
}

}  // namespace kolmera
