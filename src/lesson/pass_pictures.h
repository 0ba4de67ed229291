// One pass of the replay as an animation for slides: from where the program stands (the
// restart stop) through the approach, the collision and the departure, one picture for
// every 20 ms of the desktop program's pace, so the pass lasts as long as on the desktop.
// The pictures are the screen's palette indices, each with the moment it appears in
// hundredths of a second from the start; the caller stores them (a GIF, for instance). The
// last picture is the program's at the end of the pass, with the diagram after the departure.
#pragma once

#include <functional>

#include "control/routine.h"
#include "platform/screen/framebuffer.h"

namespace kolmera {

// Runs the program to its next pause.
using StepToPause = std::function<Pause()>;
// Takes the screen as it stands, shown from `hundredths` on.
using TakePicture = std::function<void(const Framebuffer& screen, long hundredths)>;

// Steps the program whose screen is `screen` through the pass, handing `take` the first
// picture at 0, one after every 20 ms of frames and the end's picture. Returns the moment
// the pass ends, in hundredths: the last picture is shown until then.
long take_pass_pictures(const Framebuffer& screen, const StepToPause& step, const TakePicture& take);

}  // namespace kolmera
