// The desktop program under test, on a virtual desktop: started with its clock's first
// reading given (`--clock`), typed at with real key events and looked at through screenshots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "screen_capture.h"

namespace kolmera::testing {

inline constexpr float test_clock = 36000.0f;  // ten in the morning
inline constexpr const char* test_clock_text = "36000";

class DesktopProgram {
public:
    // `options` on the program's command line; its stderr goes to `stderr_file` when given.
    // Another build of the program (an earlier one, for figures) may be named.
    explicit DesktopProgram(const std::vector<std::string>& options = {"--clock", test_clock_text},
                            const std::string& stderr_file = "", const std::string& program = KOLMERA_DESKTOP);
    bool has_window() const { return !window_id_.empty(); }

    // Key names as xdotool takes them: "Return", "3", "plus", "F11", "KP_Subtract".
    void press(const std::string& key) const;
    // The window's inner rectangle on the screen.
    Rect window_rect() const;
    Rect picture_rect() const { return letterboxed(window_rect()); }
    Picture picture() const;
    // The window manager shows the window full-screen.
    bool full_screen() const;
    // Polls the screen until the picture satisfies `wanted`; the last picture either way.
    template <class Wanted>
    std::optional<Picture> picture_when(Wanted wanted, double seconds = 30.0) const;

    void close_window() const;
    const std::string& window_id() const { return window_id_; }
    ChildProcess& process() { return process_; }

private:
    ChildProcess process_;
    std::string window_id_;
};

template <class Wanted>
std::optional<Picture> DesktopProgram::picture_when(Wanted wanted, double seconds) const {
    std::optional<Picture> found;
    eventually([&] {
        Picture p = picture();
        if (!wanted(p)) return false;
        found = p;
        return true;
    }, seconds);
    return found;
}

}  // namespace kolmera::testing
