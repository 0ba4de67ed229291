/*
 * Advances the program one pause at a time and holds what it did against the rules for that kind
 * of pause. A step first runs the program, then takes the pixel changes, updates the figures and
 * last looks for a fault, so a fault's text counts the pause it was found at. Once a fault is kept
 * the checks stop, but the program and the figures go on. The values seen at the first restart are
 * the reference for every later one.
 */
#include "checked_program.h"

#include <algorithm>

namespace kolmera::soak {

// The pixel copy is taken from the framebuffer inside run_, so run_ must stay declared before
// changes_: members are built in order of declaration.
CheckedProgram::CheckedProgram(Clock& clock, RandomSource& random, long palette_every)
    : run_(clock, random), palette_every_(palette_every), changes_(run_.machine().screen.framebuffer()) {}

Pause CheckedProgram::step() {
    const Pause pause = run_.step();
    // Taken at every pause, even a restart that does not use the number, because it also renews
    // the copy; otherwise the next frame would be charged with the restart's drawing.
    const std::uint64_t changed = changes_.count();
    // A restart clears the screen first: what it drew is what is lit afterwards.
    const auto& fb = run_.machine().screen.framebuffer().pixels;
    const std::uint64_t pixels =
        pause == Pause::restarted
            ? fb.size() - static_cast<std::uint64_t>(std::count(fb.begin(), fb.end(), 0))
            : changed;
    ++figures_.pauses;
    if (pause == Pause::frame) {
        ++figures_.frames;
        figures_.pixels_in_frames += pixels;
        if (pixels > figures_.most_pixels_in_a_frame) figures_.most_pixels_in_a_frame = pixels;
    }
    if (pause == Pause::restarted) ++figures_.restarts;
    if (failure_.empty()) {
        if (std::string fault = fault_at(pause, pixels); !fault.empty()) {
            // Indexed by the value of the pause, so the names must keep the order in which Pause
            // declares its enumerators.
            static const char* const names[] = {"wait",   "frame",     "restart",
                                                "resume", "collision", "departure"};
            failure_ = std::string("at pause ") + std::to_string(figures_.pauses) + " (" +
                       names[static_cast<int>(pause)] + ", frame " +
                       std::to_string(figures_.frames) + "): " + fault;
        }
    }
    return pause;
}

std::string CheckedProgram::fault_at(Pause pause, std::uint64_t pixels) {
    const Machine& m = run_.machine();
    const Scenario& s = m.scenario;
    if (std::string fault = screen_fault(m.screen); !fault.empty()) return fault;
    // After the end only the screen is still checked.
    if (run_.ended()) return {};

    std::uint64_t most = 0;
    switch (pause) {
    case Pause::wait: most = most_pixels_of_the_intro(); break;
    case Pause::frame: most = most_pixels_of_a_frame(s); break;
    case Pause::restarted: most = most_pixels_of_a_restart(s); break;
    case Pause::resumed: most = 0; break;  // nothing recomputed, nothing drawn
    case Pause::collision:
    case Pause::departed: most = most_pixels_of_a_diagram(); break;
    }
    if (pixels > most)
        return std::to_string(pixels) + " pixels drawn, at most " + std::to_string(most) +
               " expected";

    if (pause == Pause::frame) return replay_fault(m.replay);
    if (pause == Pause::collision || pause == Pause::departed) {
        if (std::string fault = phase_fault(m.replay.frames_last_phase, s.dt); !fault.empty())
            return fault;
        if (pause == Pause::departed) return departure_fault(s, m.replay);
    }
    if (pause == Pause::restarted) {
        // The start values are recorded once, before the first comparison with them, so drift over
        // many restarts is measured from the beginning and not from the restart before.
        if (!started_) {
            started_ = true;
            start_ = start_values_of(s);
            if (std::string fault = start_scenario_fault(s); !fault.empty()) return fault;
        }
        if (std::string fault = scenario_fault(s, start_); !fault.empty()) return fault;
        // With 100, the restarts 100, 200 and so on are looked at. The test for more than 0 must
        // come first, as it keeps the remainder from dividing by zero.
        if (palette_every_ > 0 && figures_.restarts % palette_every_ == 0)
            return palette_fault(m.screen.framebuffer());
    }
    return {};
}

}  // namespace kolmera::soak
