#include "platform/headless/snapshot_run.h"

#include "control/headless_program.h"

namespace kolmera {

void run_snapshot(HeadlessProgram& run, const SnapshotOptions& options) {
    using Stop = SnapshotOptions::Stop;
    const Program& program = run.program();
    KeyQueue& queue = run.keys();

    bool counting = false;  // the last key has been acted on: count towards the stop
    long frames = 0;
    bool first_wait = true;
    for (;;) {
        const Pause pause = run.step();
        if (program.ended()) return;
        const bool all_typed = program.typed_all_start_keys();

        if (pause == Pause::wait && first_wait) {
            first_wait = false;
            if (options.stop == Stop::intro) return;  // the first prompt, before any key
        }
        if (!counting && all_typed && queue.empty() &&
            (pause == Pause::restarted || pause == Pause::resumed))
            counting = true;  // the transfer that followed the last key

        if (counting) {
            if (options.stop == Stop::restart && (pause == Pause::restarted || pause == Pause::resumed))
                return;
            if (options.stop == Stop::collision && pause == Pause::collision) return;
            if (options.stop == Stop::departure && pause == Pause::departed) return;
            if (options.stop == Stop::frames && pause == Pause::frame && ++frames == options.frames)
                return;
        }

        // The program types its own keys; an intro still waiting after them gets Enter.
        if (queue.empty() && all_typed && pause == Pause::wait) queue.push(keys::enter);
    }
}

}  // namespace kolmera
