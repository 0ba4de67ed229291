// The keys of a touch screen: a button beside the picture for every key the program binds
// (control/bound_keys.h), labelled as the intro screen names it. They are shown when the
// primary pointer is coarse or at the first touch, and never with a mouse and a keyboard.
// A tap types the key at once, and once, through the same path as the keyboard; a click
// with no press before it (assistive technology) is a tap too; holding a button repeats it
// as a held keyboard key does, until the finger lets go or leaves the button. A button's
// accessible name is its label, then what it does.
#pragma once

#include "platform/keys/key.h"

namespace kolmera {

// Once, when the page is set up and before it reads the keyboard: the buttons, which type
// their keys through `type`.
void set_up_touch_keys(void (*type)(Key key));

}  // namespace kolmera
