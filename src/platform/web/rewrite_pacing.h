// How often the page rewrites what it keeps beside the picture while the scenario changes:
// its address and the text it offers a screen reader. A rewrite costs in proportion to what
// is written (the address of a long key list is a megabyte), and a screen reader stumbles
// over a text that changes at every animation frame. So none while the keys given at start
// are typed, then at most four a second; the change that waits is written once they allow,
// or at once when the page ends.
#pragma once

#include <limits>

namespace kolmera {

class RewritePacing {
public:
    static constexpr double least_seconds_between = 0.25;

    // There is a change to write.
    void changed() { waiting_ = true; }
    // True when the change waiting is to be written now, at `now` (monotonic seconds).
    bool due(double now, bool typing_start_keys);
    // True when a change waits; it is taken as written.
    bool take_waiting();

private:
    bool waiting_ = false;
    double last_ = -std::numeric_limits<double>::infinity();
};

}  // namespace kolmera
