// desktop-figures: how quick the desktop program is on a virtual X server, without a window
// manager and with one. Prints the time from start to the first pixel of the intro page,
// the CPU it takes (all its threads) while the intro waits and while the replay animates,
// how often it wakes up a second on the intro (the context switches of all its threads),
// how many display refreshes a key takes to show and how long Esc takes to end it; with
// --before, for an earlier build of the program too, side by side.
// usage: desktop-figures [--before PROGRAM] PROGRAM [WIDTHxHEIGHT ...]
// KOLMERA_VIRTUAL_DISPLAY=:42 runs the virtual X servers on that display.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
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

long context_switches(pid_t pid) {
    long switches = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line))
            if (line.find("ctxt_switches:") != std::string::npos) switches += std::stol(line.substr(line.find(':') + 1));
    }
    return switches;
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
    ChildProcess process({"sh", "-c", "exec \"$0\" 2>/dev/null", program});  // its way back on stderr is no figure
    double shown = -1;
    eventually([&] {
        if (!title_shown()) return false;
        shown = seconds_now();
        return true;
    }, 60.0);
    return shown < 0 ? -1 : 1000.0 * (shown - start);
}

struct Figures {
    double start_ms = -1, start_min = -1, start_max = -1;
    double intro_cpu = -1, intro_wakeups = -1, replay_cpu = -1;
    double key_refreshes = -1, key_min = -1, key_max = -1;
    double esc_ms = -1;
};

Figures measure(const std::string& program, int width, int height, WindowManager manager) {
    Figures f;
    std::vector<double> starts;
    for (int run = 0; run < 5; ++run) {
        VirtualDesktop desktop(width, height, manager);
        if (!desktop.ready()) return f;
        starts.push_back(start_to_first_pixel_ms(program, width, height));
    }
    f.start_ms = median(starts);
    f.start_min = *std::min_element(starts.begin(), starts.end());
    f.start_max = *std::max_element(starts.begin(), starts.end());

    VirtualDesktop desktop(width, height, manager);
    if (!desktop.ready()) return f;
    DesktopProgram desktop_program({}, "/dev/null", program);  // on the real clock: an earlier build takes no options
    intro_appears(desktop_program);
    const pid_t pid = desktop_program.process().pid();
    const long switches = context_switches(pid);
    const double intro_start = seconds_now();
    f.intro_cpu = percent_of_a_core(pid, 10.0);
    f.intro_wakeups = static_cast<double>(context_switches(pid) - switches) / (seconds_now() - intro_start);
    desktop_program.press("Return");
    desktop_program.picture_when(shows_panel);
    f.replay_cpu = percent_of_a_core(desktop_program.process().pid(), 5.0);

    // Key to screen: the mass field of the panel, watched from the moment the key is sent.
    const Rect picture = letterboxed(Rect{0, 0, width, height});
    // The whole row: the mass's changing digits may lie past the middle of it.
    const Rect mass{picture.x, picture.y + picture.height / 30, picture.width, picture.height / 30};
    std::vector<double> refreshes;
    for (int press = 0; press < 12; ++press) {
        const Capture before = capture_area(mass);
        const double sent = seconds_now();
        desktop_program.press(press % 2 ? "1" : "3");
        eventually([&] { return capture_area(mass).rgb != before.rgb; }, 10.0);
        refreshes.push_back((seconds_now() - sent) / refresh_period);
        sleep_seconds(0.3);
    }
    f.key_refreshes = median(refreshes);
    f.key_min = *std::min_element(refreshes.begin(), refreshes.end());
    f.key_max = *std::max_element(refreshes.begin(), refreshes.end());
    const double esc = seconds_now();
    desktop_program.press("Escape");
    desktop_program.process().wait_for_exit(10.0);
    f.esc_ms = 1000.0 * (seconds_now() - esc);
    return f;
}

// One row of figures: one column for each program measured.
template <class Cell>
void row(const char* what, const std::vector<Figures>& figures, Cell cell) {
    std::printf("  %-34s", what);
    for (const Figures& f : figures) std::printf(" %26s", cell(f).c_str());
    std::printf("\n");
}

std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

void print(const std::vector<std::string>& names, const std::vector<Figures>& figures) {
    std::printf("  %-34s", "");
    for (const std::string& name : names) std::printf(" %26s", name.c_str());
    std::printf("\n");
    row("start to first intro pixel (ms)", figures,
        [](const Figures& f) { return format("%.0f (%.0f to %.0f)", f.start_ms, f.start_min, f.start_max); });
    row("CPU on the intro (% of a core)", figures, [](const Figures& f) { return format("%.1f", f.intro_cpu); });
    row("wake-ups on the intro (a second)", figures, [](const Figures& f) { return format("%.1f", f.intro_wakeups); });
    row("CPU animating (% of a core)", figures, [](const Figures& f) { return format("%.1f", f.replay_cpu); });
    row("key to screen (refreshes)", figures, [](const Figures& f) {
        return format("%.1f (%.1f to %.1f)", f.key_refreshes, f.key_min, f.key_max);
    });
    row("Esc to exit (ms)", figures, [](const Figures& f) { return format("%.0f", f.esc_ms); });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> programs, names;
    if (args.size() >= 2 && args[0] == "--before") {
        programs.push_back(args[1]);
        names.push_back("before");
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: desktop-figures [--before PROGRAM] PROGRAM [WIDTHxHEIGHT ...]\n");
        return 2;
    }
    programs.push_back(args[0]);
    names.push_back(programs.size() > 1 ? "after" : "");
    std::vector<std::string> sizes(args.begin() + 1, args.end());
    if (sizes.empty()) sizes = {"1280x960", "1920x1080"};
    for (const std::string& size : sizes) {
        int width = 0, height = 0;
        if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) return 2;
        for (WindowManager manager : {WindowManager::none, WindowManager::openbox}) {
            std::printf("screen %dx%d, %s (Xvfb, no vsync; CPU of all threads)\n", width, height,
                        manager == WindowManager::none ? "no window manager" : "openbox");
            std::vector<Figures> figures;
            // In turn, so that both see the machine as busy as it is.
            for (const std::string& program : programs) figures.push_back(measure(program, width, height, manager));
            print(names, figures);
            std::fflush(stdout);
        }
    }
    return 0;
}
