// Counts the strobe picture's misplaced exposure numbers, read back from the sheets as the
// tests read them, over 200 start scenarios (150 clocks spread over the day and 50 sheets
// with keys at their limits: fastest, slowest, heaviest, lightest, sticking) and over the
// students of a class of 30 from one clock: numbers overlapping a number, a circle or the
// cross, and numbers nearer another circle's edge than their own circle's (and at least
// 20 % nearer), and how many numbers the sheets' notes name so; and how much of particle
// 2's circles stays black on a copy cut at 50 % (see sheet_reading.h). Prints the sheets
// with a misplaced number and the totals. Run: make sheet-label-figures.
#include <cstdio>
#include <string>
#include <vector>

#include "sheet_reading.h"

namespace {

using namespace kolmera::test;

// The totals over `scenarios`; false when a sheet was not written.
bool count(const char* title, const std::vector<std::string>& scenarios) {
    Overlaps sum{};
    Nearness near{};
    int sheets_with_overlap = 0, sheets_with_nearer = 0, unread = 0, marked = 0, sheets_losing_fill = 0;
    ThresholdCopy copy;
    for (const std::string& options : scenarios) {
        const SheetReading r = read_sheet(options, true);
        if (!r.written) {
            ++unread;
            std::printf("not written: %s\n", options.c_str());
            continue;
        }
        const Overlaps& o = r.overlaps;
        sum.numbers += o.numbers, sum.circles += o.circles, sum.cross += o.cross;
        near.numbers += r.nearness.numbers, near.nearer_other += r.nearness.nearer_other;
        near.much_nearer += r.nearness.much_nearer;
        marked += r.marked;
        copy.inside += r.copy.inside, copy.dark += r.copy.dark;
        sheets_losing_fill += r.copy.dark * 10 < r.copy.inside;
        sheets_with_overlap += o.total() > 0;
        sheets_with_nearer += r.nearness.nearer_other > 0;
        if (o.total() > 0 || r.nearness.nearer_other > 0)
            std::printf("%-45s numbers %d, circles %d, cross %d; nearer another circle %d (20 %% nearer %d), "
                        "named so under the picture %d\n",
                        options.c_str(), o.numbers, o.circles, o.cross, r.nearness.nearer_other,
                        r.nearness.much_nearer, r.marked);
    }
    std::printf("%s: %zu sheets, %d with an overlap; overlapping pairs: number on number %d, number on circle %d, "
                "number on cross %d; of %d numbers %d on %d sheets nearer another circle than their own, %d of them "
                "at least 20 %% nearer, %d named so under the picture; on a copy cut at 50 %%, %.1f %% of particle 2's "
                "inside black (%d sheets under 10 %%); %d not written\n\n",
                title, scenarios.size(), sheets_with_overlap, sum.numbers, sum.circles, sum.cross, near.numbers,
                near.nearer_other, sheets_with_nearer, near.much_nearer, marked,
                copy.inside > 0 ? 100.0 * copy.dark / copy.inside : 0.0, sheets_losing_fill, unread);
    return unread == 0;
}

}  // namespace

int main() {
    std::vector<std::string> scenarios;
    for (int i = 0; i < 150; ++i) scenarios.push_back("--clock " + std::to_string(i * 576 + 7));
    const char* const extremes[] = {"right*200", "left*200", "3*200,left*200", "1*200,right*200", "2*200"};
    for (int i = 0; i < 10; ++i)
        for (const char* keys : extremes)
            scenarios.push_back("--clock " + std::to_string(i * 8640 + 1234) + " --keys enter," + keys);
    const std::vector<std::string> students = class_scenarios("--clock 43200 --class 30");
    const bool scenarios_written = count("200 scenarios", scenarios);
    const bool class_written = count("a class of 30 (--clock 43200)", students);
    return scenarios_written && class_written && students.size() == 30 ? 0 : 1;
}
