// Counts the strobe picture's overlapping exposure numbers over 200 start scenarios, read
// back from the sheets as the tests read them: 150 clocks spread over the day and 50
// sheets with keys at their limits (fastest, slowest, heaviest, lightest, sticking). Prints
// the scenarios with an overlap and the totals. Run: make sheet-label-figures.
#include <cstdio>
#include <string>
#include <vector>

#include "sheet_reading.h"

int main() {
    using namespace kolmera::test;
    std::vector<std::string> scenarios;
    for (int i = 0; i < 150; ++i) scenarios.push_back("--clock " + std::to_string(i * 576 + 7));
    const char* const extremes[] = {"right*200", "left*200", "3*200,left*200", "1*200,right*200", "2*200"};
    for (int i = 0; i < 10; ++i)
        for (const char* keys : extremes)
            scenarios.push_back("--clock " + std::to_string(i * 8640 + 1234) + " --keys enter," + keys);

    Overlaps sum{};
    int sheets_with_overlap = 0, unread = 0;
    for (const std::string& options : scenarios) {
        const Overlaps o = sheet_overlaps(options);
        if (o.numbers < 0) {
            ++unread;
            std::printf("not written: %s\n", options.c_str());
            continue;
        }
        sum.numbers += o.numbers, sum.circles += o.circles, sum.cross += o.cross;
        if (o.total() > 0) {
            ++sheets_with_overlap;
            std::printf("%-45s numbers %d, circles %d, cross %d\n", options.c_str(), o.numbers, o.circles, o.cross);
        }
    }
    std::printf("%zu scenarios: %d sheets with an overlap; overlapping pairs: number on number %d, "
                "number on circle %d, number on cross %d; %d not written\n",
                scenarios.size(), sheets_with_overlap, sum.numbers, sum.circles, sum.cross, unread);
    return unread == 0 ? 0 : 1;
}
