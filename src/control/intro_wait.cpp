#include "control/intro_wait.h"

#include "display/intro_screen.h"

namespace kolmera {

Routine<IntroOutcome> show_intro_screen(Machine& m, Services services) {
    print_intro_page(m.screen);
    int prompt_colour = prompt_first_colour;
    Key key;
    while (key.empty()) {
        print_intro_prompt(m.screen, prompt_colour);
        // At least one pause for each printing, so that a clock that reads nonsense (NaN)
        // cannot hold the program in a loop that never gives its build control back.
        const float start = services.clock.now();
        m.clock_wait = {start, 0.5f};
        do co_yield Pause::wait;
        while (seconds_between(start, services.clock.now()) < 0.5f);
        prompt_colour = prompt_colour == prompt_first_colour ? prompt_second_colour
                                                             : prompt_first_colour;
        key = m.keys.poll();  // once per half second, never during the wait
    }
    co_return key == keys::esc ? IntroOutcome::end : IntroOutcome::carry_on;
}

}  // namespace kolmera
