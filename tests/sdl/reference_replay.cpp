/*
 * Drives the headless program from pause to pause and compares its framebuffer, byte for byte,
 * with pictures read back from the desktop.
 */
#include "reference_replay.h"

#include <algorithm>
#include <cstring>

namespace kolmera::testing {

ReferenceReplay::ReferenceReplay(float start_clock) : run_(start_clock) {
    run_.step();  // to the intro's first wait
}

void ReferenceReplay::step() {
    if (!run_.program().ended()) run_.step();
}

void ReferenceReplay::type(Key key) {
    if (!run_.ended()) run_.press(key);
}

bool ReferenceReplay::shows(const Picture& picture) const {
    return std::memcmp(framebuffer().pixels.data(), picture.data(), picture.size()) == 0;
}

long ReferenceReplay::differences(const Picture& picture) const {
    long count = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) count += framebuffer().pixels[i] != picture[i];
    return count;
}

long ReferenceReplay::steps_to(const Picture& picture, long pauses) {
    // The screen is compared before each step, so a picture already showing gives 0. A match
    // leaves the replay at that screen; a -1 does not rewind it, so a later search starts from
    // where this one stopped.
    for (long taken = 0; taken <= pauses && !run_.program().ended(); ++taken) {
        if (shows(picture)) return taken;
        step();
    }
    return -1;
}

Picture picture_of(const Framebuffer& fb) {
    Picture p;
    std::copy(fb.pixels.begin(), fb.pixels.end(), p.begin());
    return p;
}

}  // namespace kolmera::testing
