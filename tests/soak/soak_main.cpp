// kolmera-soak: plays the program headless for a given number of replay frames under a
// seeded random stream of keys, program after program (Esc ends one, the next starts at
// another clock reading, near midnight now and then), and checks at every pause that the
// rules hold. Prints what it played and the extremes it reached; on the first broken rule
// it says which, with the seed to play it again, and exits with status 1.
//
//   kolmera-soak [--frames N] [--seed S] [--palette-every K] [--end-odds N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include "checked_program.h"
#include "key_stream.h"
#include "control/virtual_clock.h"
#include "platform/time/random_source.h"

using namespace kolmera;
using namespace kolmera::soak;

namespace {

struct Options {
    long frames = 10'000'000;
    std::uint64_t seed = 1;
    long palette_every = 1000;  // restarts
    long end_odds = 1000;       // keys typed at random
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (!std::strcmp(argv[i], "--frames")) o.frames = std::atol(value);
        else if (!std::strcmp(argv[i], "--seed")) o.seed = std::strtoull(value, nullptr, 10);
        else if (!std::strcmp(argv[i], "--palette-every")) o.palette_every = std::atol(value);
        else if (!std::strcmp(argv[i], "--end-odds")) o.end_odds = std::atol(value);
        else return false;
    }
    return argc % 2 == 1 && o.frames > 0 && o.end_odds > 0;
}

// What the run reached over all its restarts.
struct Extremes {
    float v2level_low = 1, v2level_high = 1, m2level_low = 1, m2level_high = 1;
    float e_low = 1, dt_low = 0.0002f, dt_high = 0.0002f, v2_high = 0;

    void note(const Scenario& s) {
        v2level_low = std::min(v2level_low, s.v2level);
        v2level_high = std::max(v2level_high, s.v2level);
        m2level_low = std::min(m2level_low, s.m2level);
        m2level_high = std::max(m2level_high, s.m2level);
        e_low = std::min(e_low, s.e);
        dt_low = std::min(dt_low, s.dt), dt_high = std::max(dt_high, s.dt);
        v2_high = std::max(v2_high, s.v2);
    }
};

// A clock reading in hundredths; one program in four starts in the last two seconds
// before midnight, so its intro's half seconds run across it.
float start_clock(std::mt19937_64& random) {
    const bool near_midnight = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    const long hundredths = near_midnight
                                ? std::uniform_int_distribution<long>(8639800, 8639999)(random)
                                : std::uniform_int_distribution<long>(0, 8639999)(random);
    return static_cast<float>(hundredths / 100.0);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs("usage: kolmera-soak [--frames N] [--seed S] [--palette-every K] "
                   "[--end-odds N]\n",
                   stderr);
        return 2;
    }
    std::mt19937_64 random(o.seed);
    KeyStream stream(o.seed, o.end_odds);
    Extremes extremes;
    long frames = 0, restarts = 0, programs = 0, second_builds = 0, intros = 0;
    std::uint64_t pixels = 0, most_pixels = 0;

    while (frames < o.frames) {
        const float clock_start = start_clock(random);
        const bool second_build = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        VirtualClock clock(clock_start);
        BuildRandom source(second_build ? BuildKind::second : BuildKind::first);
        auto program = std::make_unique<CheckedProgram>(clock, source, o.palette_every);
        ++programs;
        second_builds += second_build;

        Pause last = Pause::frame;
        while (!program->ended() && frames + program->figures().frames < o.frames) {
            const Pause pause = program->step();
            if (pause == Pause::wait && last != Pause::wait) ++intros;
            last = pause;
            if (!program->failure().empty()) {
                std::fprintf(stderr,
                             "kolmera-soak: rule broken in program %ld (clock %.2f, %s build), "
                             "%ld frames into the run (--seed %llu): %s\n",
                             programs, double{clock_start}, second_build ? "second" : "first",
                             frames + program->figures().frames,
                             static_cast<unsigned long long>(o.seed), program->failure().c_str());
                return 1;
            }
            if (pause == Pause::restarted) extremes.note(program->machine().scenario);
            if (pause == Pause::wait) clock.tick();
            if (!program->ended()) stream.feed(program->machine().keys);
        }
        const Figures& f = program->figures();
        frames += f.frames, restarts += f.restarts, pixels += f.pixels_in_frames;
        most_pixels = std::max(most_pixels, f.most_pixels_in_a_frame);
    }

    std::printf("kolmera-soak: %ld frames, %ld restarts, %ld intro screens, %ld programs (%ld of "
                "the second build), %ld keys typed (--seed %llu)\n",
                frames, restarts, intros, programs, second_builds, stream.keys_typed(),
                static_cast<unsigned long long>(o.seed));
    std::printf("pixels changed in a frame: at most %llu, %.1f on average\n",
                static_cast<unsigned long long>(most_pixels), double(pixels) / double(frames));
    std::printf("reached: v2level %.4g to %.4g, m2level %.4g to %.4g, e down to %.3g, "
                "dt %.3g to %.3g, v2 up to %.4g\n",
                extremes.v2level_low, extremes.v2level_high, extremes.m2level_low,
                extremes.m2level_high, extremes.e_low, extremes.dt_low, extremes.dt_high,
                extremes.v2_high);
    std::puts("every rule held");
    return 0;
}
