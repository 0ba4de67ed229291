// The live loop's pace: once per display refresh. A build sends its picture at once, never
// waiting for the display, so the loop waits for the next refresh itself; a key or another
// event (the window shown or resized) ends the build's wait early.
#pragma once

namespace kolmera {

class RefreshPacing {
public:
    explicit RefreshPacing(double refresh_period) : period_(refresh_period) {}
    void set_period(double refresh_period) { period_ = refresh_period; }

    // Seconds from monotonic time `now` to the next refresh. Once a refresh is due, the
    // next one is a period later; after a stall the count starts again from now.
    double seconds_to_next_refresh(double now);

private:
    double period_;
    double next_ = -1;  // when the next refresh is due
};

}  // namespace kolmera
