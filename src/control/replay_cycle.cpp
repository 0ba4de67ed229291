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
// the particles were and are, and nothing where they land on the pixels they stood on.
void draw_frame(Machine& m, Phase phase) {
    const Scenario& s = m.scenario;
    Replay& r = m.replay;
    const Centres erased{r.x1, r.y1, r.x2, r.y2};
    const Centres c = phase == Phase::approach ? approach_centres(s, r.t) : departure_centres(s, r.t);
    r.x1 = c.x1, r.y1 = c.y1, r.x2 = c.x2, r.y2 = c.y2;
    if (r.frames_in_phase == 0) r.scene = draw_first_frame(m.screen, s, phase, erased, c);
    else draw_next_frame(m.screen, r.scene, c);
}

}  // namespace

void restart_point(Machine& m) {
    compute_outcome(m.scenario);
    print_status_panel(m.screen, m.scenario);
    draw_start_picture(m.screen, m.scenario);
    draw_momentum_diagram(m.screen, m.scenario);
}

Routine<void> run_program(Machine& m, Services services) {
    Scenario& s = m.scenario;

    // Start-up.
    services.random.seed(services.clock.now());
    s.pi = single_precision_pi();
    m.screen.clear();  // the graphics screen, all black
    if (co_await show_intro_screen(m, services) == IntroOutcome::end) co_return;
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

        // From the resume point: approach, collision moment, departure, end of departure,
        // and round again, until a frame polls a key. In each phase t runs from 0 while it
        // is not above 1, accumulated by adding the step (never multiplied), so a phase has
        // 5001 frames at the start step.
        Key key;
        while (key.empty()) {
            resume_point(m);
            for (const Phase phase : {Phase::approach, Phase::departure}) {
                Replay& r = m.replay;
                r.frames_in_phase = 0;
                for (r.t = 0; !(r.t > 1.0f); r.t = r.t + s.dt) {
                    draw_frame(m, phase);
                    ++r.frames_in_phase;
                    key = m.keys.poll();
                    co_yield Pause::frame;
                    if (!key.empty()) break;
                }
                if (!key.empty()) break;
                r.frames_last_phase = r.frames_in_phase;
                draw_momentum_diagram(m.screen, s);
                co_yield phase == Phase::approach ? Pause::collision : Pause::departed;
            }
        }

        transfer = dispatch_key(s, key);
        if (transfer == Transfer::restart) m.changing_keys.push_back(key);
        if (transfer == Transfer::show_intro) {
            if (co_await show_intro_screen(m, services) == IntroOutcome::end) transfer = Transfer::end;
            else transfer = Transfer::restart;
        }
        if (transfer == Transfer::end) co_return;
    }
}

}  // namespace kolmera
