/*
 * Starts the desktop program as a child process and works it from outside through X command-line
 * tools. The constructor waits for a visible window and keeps its id, which the later window
 * queries and the close request depend on.
 */
#include "desktop_program.h"

#include <sstream>

namespace kolmera::testing {
namespace {

// Reads the integer after the first `label`: "Width: 640" gives 640, as stoi skips the blanks; a
// missing label gives -1.
int field(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return -1;
    return std::stoi(text.substr(at + label.size()));
}

// The program with `options`; through a shell that sends its stderr to a file, when asked.
std::vector<std::string> command(const std::string& program, const std::vector<std::string>& options,
                                 const std::string& stderr_file) {
    std::vector<std::string> args;
    // The second "sh" fills $0, so the file is $1 and, after the shift, "$@" is the program with
    // its options. exec keeps the shell's pid, which the window search needs.
    if (!stderr_file.empty())
        args = {"sh", "-c", "file=$1; shift; exec \"$@\" 2>\"$file\"", "sh", stderr_file};
    args.push_back(program);
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

}  // namespace

DesktopProgram::DesktopProgram(const std::vector<std::string>& options, const std::string& stderr_file,
                               const std::string& program)
    : process_(command(program, options, stderr_file)) {
    eventually([&] {
        // --all demands that both pid and name match; without it either would do.
        const CommandResult found = run_command(
            {"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(process_.pid()), "--name", "Kolmera"});
        std::istringstream ids(found.output);
        std::string id;
        while (ids >> id) {
            // Only the program's own window, mapped and lasting.
            if (run_command({"xwininfo", "-id", id}).output.find("IsViewable") != std::string::npos) {
                window_id_ = id;
                return true;
            }
        }
        // After 60 seconds without a window the id stays empty, and has_window() tells the caller.
        return false;
    }, 60.0);
}

// No window is named, so the key goes to the one with the focus.
void DesktopProgram::press(const std::string& key) const { run_command({"xdotool", "key", key}); }

Rect DesktopProgram::window_rect() const {
    const std::string info = run_command({"xwininfo", "-id", window_id_}).output;
    return Rect{field(info, "Absolute upper-left X:"), field(info, "Absolute upper-left Y:"),
                field(info, "Width:"), field(info, "Height:")};
}

Picture DesktopProgram::picture() const { return picture_in(capture_screen(), picture_rect()); }

bool DesktopProgram::full_screen() const {
    const std::string state = run_command({"xprop", "-id", window_id_, "_NET_WM_STATE"}).output;
    return state.find("_NET_WM_STATE_FULLSCREEN") != std::string::npos;
}

// -i makes wmctrl take the argument as a window id, not a title.
void DesktopProgram::close_window() const { run_command({"wmctrl", "-i", "-c", window_id_}); }

}  // namespace kolmera::testing
