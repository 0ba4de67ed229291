/*
 * Filters out unbound keys, then walks a chain of branches that change the scenario in place and
 * return where the replay goes on. A stepping key at its limit falls through to the final resume,
 * scenario untouched.
 */
#include "control/key_dispatch.h"

#include "control/bound_keys.h"

namespace kolmera {

Transfer dispatch_key(Scenario& s, Key key) {
    const float full_turn = 2.0f * s.pi;
    const float five_degrees = s.pi / 36.0f;
    if (!is_bound(key)) return Transfer::resume;

    if (key == keys::left && s.v2level > 0.1f) {  // slower
        // The limit tests the level, not the speed: the level moves by 0.05 while v2 scales by
        // 1.1.
        s.v2level = s.v2level - 0.05f;
        s.v2 = s.v2 / 1.1f;
        apply_velocity_rule(s);
        return Transfer::restart;
    }
    if (key == keys::right && s.v2level < 10.0f) {  // faster
        s.v2level = s.v2level + 0.05f;
        s.v2 = s.v2 * 1.1f;
        apply_velocity_rule(s);
        return Transfer::restart;
    }
    if (key == keys::down) {  // counter-clockwise on the screen, y pointing up
        s.phi2 = s.phi2 + five_degrees;
        // An angle of 358 degrees becomes 363, then 3.
        if (s.phi2 > full_turn) s.phi2 = s.phi2 - full_turn;
        apply_velocity_rule(s);
        return Transfer::restart;
    }
    if (key == keys::up) {  // clockwise
        s.phi2 = s.phi2 - five_degrees;
        if (s.phi2 < 0.0f) s.phi2 = s.phi2 + full_turn;
        apply_velocity_rule(s);
        return Transfer::restart;
    }
    if (key == Key('1') && s.m2level > 0.1f) {  // lighter
        s.m2level = s.m2level / 1.05f;
        s.m2 = s.m2 / 1.05f;
        return Transfer::restart;
    }
    if (key == Key('3') && s.m2level < 10.0f) {  // heavier
        // Level and mass scale alike; a level of 9.8 still passes and ends at 10.29.
        s.m2level = s.m2level * 1.05f;
        s.m2 = s.m2 * 1.05f;
        return Transfer::restart;
    }
    if (key == Key('5') && s.e < 1.0f) {  // more elastic
        s.e = s.e + 0.05f;
        return Transfer::restart;
    }
    if (key == Key('2') && s.e > 0.0f) {  // less elastic
        s.e = s.e - 0.05f;
        return Transfer::restart;
    }
    if (key == Key('+') && s.dt < 0.00096f) {  // faster playback
        // The limit lies between two steps, so rounding cannot decide: 0.00095 passes and gives
        // 0.001, which is refused.
        s.dt = s.dt + 0.00005f;
        return Transfer::restart;
    }
    if (key == Key('-') && s.dt > 0.00006f) {  // slower playback
        s.dt = s.dt - 0.00005f;
        return Transfer::restart;
    }
    if (key == keys::space) return Transfer::show_intro;
    if (key == keys::esc) return Transfer::end;
    return Transfer::resume;  // bound to nothing, or refused by its limit
}

}  // namespace kolmera
