// Waiting for the next display refresh. A present with vsync already waits for it; where
// presents come back at once (no vsync, as on a virtual X server) or nothing was presented,
// the program sleeps to the refresh itself, so it never spins.
#pragma once

namespace kolmera {

class RefreshPacing {
public:
    explicit RefreshPacing(double refresh_period) : period_(refresh_period) {}
    void set_period(double refresh_period) { period_ = refresh_period; }

    // After a refresh's work, at monotonic time `now` in seconds; `presented` says whether
    // the picture was presented (and so perhaps waited for vsync). Sleeps as needed.
    void wait_for_next_refresh(double now, bool presented);

private:
    double period_;
    double last_ = -1;  // when the last refresh was over
};

}  // namespace kolmera
