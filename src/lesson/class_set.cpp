#include "lesson/class_set.h"

#include <cmath>
#include <cstdlib>

#include "control/run_to_stop.h"
#include "lesson/worksheet_pages.h"
#include "platform/time/random_source.h"

namespace kolmera {

namespace {

// Draws per student enough to find a clean one: most draws are clean.
constexpr int draws_per_student = 200;

// The cast truncates, so a draw in [0, 1) gives 0 to count - 1: 0.5 with count 29 is 14.5, hence
// 14, which drawn_keys turns into a mass change of 0.
int whole(RandomSource& random, int count) { return static_cast<int>(random.next() * static_cast<float>(count)); }

void press(std::vector<Key>& keys, Key key, int times) { keys.insert(keys.end(), static_cast<std::size_t>(times), key); }

// A start clock to hundredths, as --clock reads its printed form back.
float drawn_clock(RandomSource& random) { return static_cast<float>(whole(random, 8640000) / 100.0); }

// Heavier or lighter by up to 14 steps, turned by up to 30 degrees, a little faster or
// slower, and from elastic (no "2") to sticking (twenty).
std::vector<Key> drawn_keys(RandomSource& random) {
    std::vector<Key> keys{keys::enter};
    // Each range is centred on zero by the subtraction: mass -14 to 14, turn -6 to 6 (5 degrees a
    // step), speed -2 to 2. Declarators are evaluated left to right, which fixes the order of the
    // draws.
    const int mass = whole(random, 29) - 14, turn = whole(random, 13) - 6, speed = whole(random, 5) - 2;
    const int less_elastic = whole(random, 21);
    // The sign picks the key and the size the number of presses: -3 gives three '1's, and 0 adds
    // nothing whichever key is picked.
    press(keys, Key(mass < 0 ? '1' : '3'), std::abs(mass));
    press(keys, turn < 0 ? keys::down : keys::up, std::abs(turn));
    press(keys, speed < 0 ? keys::left : keys::right, std::abs(speed));
    press(keys, Key('2'), less_elastic);
    return keys;
}

// Exact comparison of the values the drawn keys change; particle 1 and the start clock are left
// out, so two draws that differ only there count as the same.
bool same_scenario(const Scenario& a, const Scenario& b) {
    return a.vx2 == b.vx2 && a.vy2 == b.vy2 && a.m2 == b.m2 && a.e == b.e;
}

// The layout of the students' page's strobe picture: every phase of both particles
// measurable and drawn in full, every number clearly nearest its own circle, the collision
// in the picture.
bool reads_clean(const Scenario& s, int exposures) {
    if (s.vx1 == s.vx2 && s.vy1 == s.vy2) return false;
    const StrobeLayout layout = students_strobe_layout(s, exposures);
    for (const auto& particle : layout.phases)
        for (const StrobePhase& phase : particle)
            if (!phase.measurable || phase.thinned) return false;
    for (const StrobeNumber& number : layout.numbers)
        if (number.own_lead < label_nearness_mm) return false;
    const double x = layout.world.x(0), y = layout.world.y(0);
    const Box& box = layout.box;
    return x > box.x && x < box.x + box.width && y > box.y && y < box.y + box.height;
}

std::string numbered(const std::string& name, std::size_t index) {
    return name.empty() ? "Leerling " + std::to_string(index + 1) : name;
}

}  // namespace

std::optional<std::vector<Worksheet>> class_sheets(float clock, const std::vector<std::string>& names,
                                                   const SheetSetting& setting) {
    SplitMix64Random random;
    random.seed(clock);
    std::vector<Worksheet> sheets;
    for (int draw = 0; draw < draws_per_student * static_cast<int>(names.size()) && sheets.size() < names.size();
         ++draw) {
        const float start = drawn_clock(random);
        const std::vector<Key> keys = drawn_keys(random);
        // The scenario of the restart after the last key; none when the keys end the run.
        const auto run = run_to_stop({start, setting.build, keys, HeadlessStop::restart});
        if (run->ended()) continue;
        const Scenario& reached = run->machine().scenario;
        bool seen = false;
        for (const Worksheet& sheet : sheets) seen = seen || same_scenario(sheet.scenario, reached);
        if (seen) continue;
        if (!reads_clean(reached, setting.exposures)) continue;
        sheets.push_back(student_sheet(setting, reached, start, run->program().way_back(),
                                       numbered(names[sheets.size()], sheets.size())));
    }
    if (sheets.size() < names.size()) return std::nullopt;
    return sheets;
}

}  // namespace kolmera
