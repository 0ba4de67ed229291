// Keeps the device's screen on while the program's picture shows, through the Screen Wake
// Lock API where the browser offers it; elsewhere the screen dims as it always does. The
// browser drops the lock when the page is hidden; it is asked for again when it shows.
#pragma once

namespace kolmera {

// True while the picture shows (the intro and the replay), false once the program has ended.
void keep_screen_awake(bool awake);

}  // namespace kolmera
