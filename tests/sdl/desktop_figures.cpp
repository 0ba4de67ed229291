// desktop-figures: how quick the desktop program is on a virtual X server. Prints the time
// from start to the first pixel of the intro page, the CPU it takes while the intro waits
// and while the replay animates, how many display refreshes a key takes to show and how
// long Esc takes to end it.
// usage: desktop-figures RELEASED_PROGRAM [WIDTHxHEIGHT ...]
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "desktop_program.h"
#include "picture_checks.h"
#include "virtual_desktop.h"

using namespace kolmera;
using namespace kolmera::testing;

namespace {

constexpr double refresh_period = 1.0 / 60.0;  // the virtual server's refresh

double cpu_seconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double percent_of_a_core(pid_t pid, double seconds) {
    const double cpu = cpu_seconds(pid), start = seconds_now();
    sleep_seconds(seconds);
    return 100.0 * (cpu_seconds(pid) - cpu) / (seconds_now() - start);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Start to the first intro pixel: the title as the full-screen picture shows it, polled
// as fast as the server answers (only its cells are read).
double start_to_first_pixel_ms(const std::string& program, int width, int height) {
    const Rect picture = letterboxed(Rect{0, 0, width, height});
    const int cell_w = picture.width / 80 + 1, cell_h = picture.height / 30 + 1;
    const Rect title{picture.x + 29 * picture.width / 80, picture.y + 5 * picture.height / 30, 7 * cell_w, cell_h};
    const Rect within_title{picture.x - title.x, picture.y - title.y, picture.width, picture.height};
    const Picture reference = intro_reference();
    auto title_shown = [&] {
        const Picture p = picture_in(capture_area(title), within_title);
        int matching = 0;
        for (int y = 5 * 16; y < 6 * 16; ++y)
            for (int x = 29 * 8; x < 36 * 8; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * Framebuffer::width + x;
                if (p[i] != unknown && p[i] != reference[i]) return false;
                matching += p[i] == reference[i] && reference[i] != 0;
            }
        return matching > 0;
    };
    const double start = seconds_now();
    ChildProcess process({program});
    double shown = -1;
    eventually([&] {
        if (!title_shown()) return false;
        shown = seconds_now();
        return true;
    }, 60.0);
    return shown < 0 ? -1 : 1000.0 * (shown - start);
}

void measure(const std::string& program, int width, int height) {
    std::printf("screen %dx%d (Xvfb, no vsync: the program paces itself at 60 Hz)\n", width, height);
    std::vector<double> starts;
    for (int run = 0; run < 5; ++run) {
        VirtualDesktop desktop(width, height);
        if (!desktop.ready()) return;
        starts.push_back(start_to_first_pixel_ms(program, width, height));
    }
    std::printf("  start to first intro pixel: %.0f ms (median of %zu, %.0f to %.0f)\n", median(starts),
                starts.size(), *std::min_element(starts.begin(), starts.end()),
                *std::max_element(starts.begin(), starts.end()));

    VirtualDesktop desktop(width, height);
    if (!desktop.ready()) return;
    DesktopProgram desktop_program;
    intro_appears(desktop_program);
    std::printf("  CPU while the intro waits: %.1f %% of a core\n", percent_of_a_core(desktop_program.process().pid(), 5.0));
    desktop_program.press("Return");
    desktop_program.picture_when(shows_panel);
    std::printf("  CPU while the replay animates: %.1f %% of a core\n", percent_of_a_core(desktop_program.process().pid(), 5.0));

    // Key to screen: the mass field of the panel, watched from the moment the key is sent.
    const Rect picture = letterboxed(Rect{0, 0, width, height});
    const Rect mass{picture.x, picture.y + picture.height / 30, picture.width / 2, picture.height / 30};
    std::vector<double> refreshes;
    for (int press = 0; press < 12; ++press) {
        const Capture before = capture_area(mass);
        const double sent = seconds_now();
        desktop_program.press(press % 2 ? "1" : "3");
        eventually([&] { return capture_area(mass).rgb != before.rgb; }, 10.0);
        refreshes.push_back((seconds_now() - sent) / refresh_period);
        sleep_seconds(0.3);
    }
    const double esc = seconds_now();
    desktop_program.press("Escape");
    const auto status = desktop_program.process().wait_for_exit(10.0);
    std::printf("  Esc to exit: %.0f ms, status %d\n", 1000.0 * (seconds_now() - esc), status.value_or(-1));
    std::printf("  key to screen: %.1f refreshes (median of %zu, %.1f to %.1f; includes starting xdotool)\n",
                median(refreshes), refreshes.size(), *std::min_element(refreshes.begin(), refreshes.end()),
                *std::max_element(refreshes.begin(), refreshes.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop-figures RELEASED_PROGRAM [WIDTHxHEIGHT ...]\n");
        return 2;
    }
    std::vector<std::string> sizes(argv + 2, argv + argc);
    if (sizes.empty()) sizes = {"1280x960", "1920x1080"};
    for (const std::string& size : sizes) {
        int width = 0, height = 0;
        if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) return 2;
        measure(argv[1], width, height);
    }
    return 0;
}
