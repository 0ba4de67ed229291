#include "control/replay_cycle.h"

#include "control/intro_wait.h"
#include "control/key_dispatch.h"
#include "display/momentum_diagram.h"
#include "display/scene.h"
#include "display/status_panel.h"

namespace kolmera {
namespace {

// The particles stand where the last departure left them, so the first approach frame
// erases them there.
void resume_point(Machine& m) {
    const Scenario& s = m.scenario;
    m.replay.x1 = s.ux1, m.replay.y1 = s.uy1, m.replay.x2 = s.ux2, m.replay.y2 = s.uy2;
}

// Erase at the old centres, move, draw, and draw the phase's two path lines: whole on the
// phase's first frame (after a restart, a resume or the momentum diagram), then only where
// the particles were and are.
void draw_frame(Machine& m, Phase phase) {
    const Scenario& s = m.scenario;
    Replay& r = m.replay;
    const Centres erased{r.x1, r.y1, r.x2, r.y2};
    const Centres c = phase == Phase::approach ? approach_centres(s, r.t) : departure_centres(s, r.t);
    r.x1 = c.x1, r.y1 = c.y1, r.x2 = c.x2, r.y2 = c.y2;
    const PathLines lines = r.frames_in_phase == 0 ? PathLines::whole : PathLines::near_particles;
    draw_replay_frame(m.screen, s, phase, erased, c, lines);
}

// t runs from 0 while it is not above 1, accumulated by adding the step (never multiplied),
// so a phase has 5001 frames at the start step. Finishes early with the first key polled.
Routine<Key> play_phase(Machine& m, Phase phase) {
    const float step = m.scenario.dt;
    m.replay.frames_in_phase = 0;
    for (m.replay.t = 0; !(m.replay.t > 1.0f); m.replay.t = m.replay.t + step) {
        draw_frame(m, phase);
        ++m.replay.frames_in_phase;
        const Key key = m.keys.poll();
        co_yield Pause::frame;
        if (!key.empty()) co_return key;
    }
    m.replay.frames_last_phase = m.replay.frames_in_phase;
    co_return Key{};
}

// From the resume point: approach, collision moment, departure, end of departure, and
// round again, until a frame polls a key.
Routine<Key> play_from_resume_point(Machine& m) {
    for (;;) {
        resume_point(m);
        if (Key key = co_await play_phase(m, Phase::approach); !key.empty()) co_return key;
        draw_momentum_diagram(m.screen, m.scenario);  // the collision moment
        co_yield Pause::collision;
        if (Key key = co_await play_phase(m, Phase::departure); !key.empty()) co_return key;
        draw_momentum_diagram(m.screen, m.scenario);
        co_yield Pause::departed;
    }
}

}  // namespace

void restart_point(Machine& m) {
    compute_outcome(m.scenario);
    print_status_panel(m.screen, m.scenario);
    draw_start_picture(m.screen, m.scenario);
    draw_momentum_diagram(m.screen, m.scenario);
}

Routine<int> run_program(Machine& m, Services services) {
    constexpr int exit_status = 0;
    Scenario& s = m.scenario;

    // Start-up.
    services.random.seed(services.clock.now());
    s.pi = single_precision_pi();
    m.screen.clear();  // the graphics screen, all black
    if (co_await show_intro_screen(m, services) == IntroOutcome::end) {
        m.replay.ended = true;
        co_return exit_status;
    }
    m.screen.clear();
    set_initial_scenario(s, services.random);  // the run's three random numbers
    compute_scene_scale(s);  // R, r and the window are never set again
    set_scene_window(m.screen, s);

    // The replay cycle.
    Transfer transfer = Transfer::restart;
    for (;;) {
        if (transfer == Transfer::restart) {
            restart_point(m);
            co_yield Pause::restarted;
        } else {
            co_yield Pause::resumed;
        }
        const Key key = co_await play_from_resume_point(m);
        transfer = dispatch_key(s, key);
        if (transfer == Transfer::restart) m.changing_keys.push_back(key);
        if (transfer == Transfer::show_intro) {
            if (co_await show_intro_screen(m, services) == IntroOutcome::end) transfer = Transfer::end;
            else transfer = Transfer::restart;
        }
        if (transfer == Transfer::end) break;
    }
    m.replay.ended = true;
    co_return exit_status;
}

}  // namespace kolmera
