// The machine's local time as the program's clock reads it.
#pragma once

namespace kolmera {

// Seconds since local midnight, read now, in the clock's ticks and hundredths.
float clock_now();

}  // namespace kolmera
