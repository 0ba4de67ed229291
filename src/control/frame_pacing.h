// Pacing for the builds that show the replay in real time: each replay frame takes at least
// 0.5 ms, so a phase at playback factor 1.00 (5001 frames) lasts about 2.5 s. The frames due
// are played in a burst before each presentation; after a stall (a suspended process, a
// hidden tab) the replay goes on from where it was instead of racing through what it missed.
#pragma once

#include "control/program.h"

namespace kolmera {

class FramePacer {
public:
    static constexpr double seconds_per_frame = 0.0005;
    static constexpr double longest_catch_up = 0.05;  // seconds of frames after a stall

    // Frames to play now, given a monotonic time in seconds.
    long frames_due(double now);
    // The program waits for the clock until `later`: frames fall due from then on.
    void none_due_before(double later);

private:
    bool started_ = false;
    double last_ = 0;
    double owed_ = 0;  // frames due but not yet played, a fraction of one
};

// The frames in which the keys given at start are typed are not paced: a long --keys list
// takes little time. They are bounded in time each time round the live loop, so that even
// a list of a million keys gives the build control back every few milliseconds.
inline constexpr double start_key_seconds = 0.004;

// Plays up to `frames` replay frames, stopping early when the program waits for the clock
// or ends; a program waiting for the clock is resumed once even with no frames due, so its
// wait can end. The frames that type the start keys come on top, until the monotonic time
// that `now` reads (platform/time/local_time.h) passes `typing_until`; it is read once every
// few dozen pauses and after every restart. Returns the frames played at the pace.
long play_frames(Program& program, long frames, double typing_until, double (*now)());

}  // namespace kolmera
