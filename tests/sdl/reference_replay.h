// The same program run headless beside the desktop program, with the same start clock: the
// pictures it draws, pause by pause, are what the desktop must show pixel for pixel.
#pragma once

#include <vector>

#include "control/headless_program.h"
#include "platform/keys/key.h"
#include "screen_capture.h"

namespace kolmera::testing {

class ReferenceReplay {
public:
    // Runs to the first prompt of the intro screen.
    explicit ReferenceReplay(float start_clock);

    // Types a key and runs until the program has acted on it (restart, resume or a
    // waiting intro screen).
    void type(Key key);
    // Runs to the next pause, the clock moving on while the program waits for it.
    void step();
    // Steps until the screen equals `picture` (the state now counts too), at most `pauses`
    // steps; the steps taken, or -1.
    long steps_to(const Picture& picture, long pauses = 200000);

    bool shows(const Picture& picture) const;
    // Picture pixels that differ from the screen now.
    long differences(const Picture& picture) const;
    const Framebuffer& framebuffer() const { return run_.program().framebuffer(); }
    Pause last_pause() const { return run_.program().last_pause(); }

private:
    HeadlessProgram run_;
};

// The reference picture: the screen after `keys`, as the headless program shows it.
Picture picture_of(const Framebuffer& fb);

}  // namespace kolmera::testing
