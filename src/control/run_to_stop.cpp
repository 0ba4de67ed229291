#include "control/run_to_stop.h"

namespace kolmera {

std::unique_ptr<HeadlessProgram> run_to_stop(const HeadlessRun& run) {
    using Stop = HeadlessStop;
    auto headless = std::make_unique<HeadlessProgram>(run.start_clock, run.build, run.keys);
    const Program& program = headless->program();
    KeyQueue& queue = headless->keys();

    bool counting = false;  // the last key has been acted on: count towards the stop
    long frames = 0;
    bool first_wait = true;
    for (;;) {
        const Pause pause = headless->step();
        if (program.ended()) return headless;
        const bool all_typed = program.typed_all_start_keys();

        if (pause == Pause::wait && first_wait) {
            first_wait = false;
            if (run.stop == Stop::intro) return headless;  // the first prompt, before any key
        }
        if (!counting && all_typed && queue.empty() &&
            (pause == Pause::restarted || pause == Pause::resumed))
            counting = true;  // the transfer that followed the last key

        if (counting) {
            if (run.stop == Stop::restart && (pause == Pause::restarted || pause == Pause::resumed))
                return headless;
            if (run.stop == Stop::collision && pause == Pause::collision) return headless;
            if (run.stop == Stop::departure && pause == Pause::departed) return headless;
            if (run.stop == Stop::frames && pause == Pause::frame && ++frames == run.frames) return headless;
        }

        // The program types its own keys; an intro still waiting after them gets Enter.
        if (queue.empty() && all_typed && pause == Pause::wait) queue.push(keys::enter);
    }
}

}  // namespace kolmera
