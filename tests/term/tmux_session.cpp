/*
 * Runs a shell script inside a private tmux server and lets a test type into its window and read
 * back what it shows. The constructor writes a configuration and the script to a scratch folder,
 * then starts the server; the other methods build a tmux command line that goes through tmux() to
 * output_of(), which returns what was printed. The socket name ties these calls to one server.
 * Since the script runs on its own, tests wait for its effects with eventually(). The destructor
 * stops the server before it removes the files.
 */
#include "tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace kolmera {

namespace fs = std::filesystem;

// A single quote can't stand inside single quotes, so each one closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string output_of(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // A command that can't be started gives the same empty text as one that prints nothing.
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

bool graphics_character(const std::string& text, std::size_t i) {
    // All three bytes must be present, so a sequence cut off at the end of the text is no match.
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2) return false;
    const unsigned char second = static_cast<unsigned char>(text[i + 1]), third = static_cast<unsigned char>(text[i + 2]);
    if ((second & 0xFC) == 0xA0) return true;  // U+2800 to U+28FF
    return second == 0x96 && (third == 0x88 || third == 0x91 || third == 0x92);
}

std::vector<std::string> screen_rows(const std::string& text) {
    std::vector<std::string> rows(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            rows.emplace_back();
        } else if (graphics_character(text, i)) {
            rows.back() += '?';
            // Skips the other two bytes of the character, so that one cell gives one "?" and
            // columns still line up.
            i += 2;
        } else {
            rows.back() += static_cast<char>(c);
        }
    }
    // A final newline opens one row too many; only that one goes, and blank rows before it stay.
    if (rows.back().empty()) rows.pop_back();
    // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which empties the
    // row.
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

TmuxSession::TmuxSession(int columns, int rows, const std::string& script) {
    static int sessions = 0;
    // The process id separates test programs running side by side, the counter the sessions within
    // one.
    socket_ = "kolmera-term-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
    std::string pattern = (fs::temp_directory_path() / "kolmera-term-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    std::ofstream(folder_ / "tmux.conf") << "set -g status off\nset -g remain-on-exit off\n";
    // COLORTERM as the test sets it, not as the terminal the tests were started from has it.
    std::ofstream(folder_ / "run.sh") << "cd " << quoted(folder_.string()) << "\nunset COLORTERM\n" << script;
    // Quoted twice: the inner quotes are for the shell that tmux starts, the outer for the one
    // popen starts. Both files must be complete by now, as the server reads them from here on.
    tmux("-f " + quoted((folder_ / "tmux.conf").string()) + " new-session -d -s test -x " +
         std::to_string(columns) + " -y " + std::to_string(rows) + " " +
         quoted("exec sh " + quoted((folder_ / "run.sh").string())));
    // Asked while the server runs, because the destructor needs the path after the server has
    // gone.
    socket_path_ = tmux("display-message -p '#{socket_path}'");
    while (!socket_path_.empty() && socket_path_.back() == '\n') socket_path_.pop_back();
}

TmuxSession::~TmuxSession() {
    tmux("kill-server");
    // With an error_code these calls report failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    if (!socket_path_.empty()) fs::remove(socket_path_, ignored);
}

// A UTF-8 locale, so that tmux takes the braille patterns for what they are.
std::string TmuxSession::tmux(const std::string& arguments) {
    return output_of("LC_ALL=C.UTF-8 tmux -u -L " + socket_ + " " + arguments + " 2>/dev/null");
}

void TmuxSession::send_keys(const std::vector<std::string>& keys) {
    std::string names;
    for (const std::string& key : keys) names += " " + quoted(key);
    tmux("send-keys -t test" + names);
}

void TmuxSession::send_bytes(const std::string& bytes) {
    std::string hex;
    // Unsigned, because a negative char would be widened and print as ffffffe9 instead of e9. An
    // up arrow, ESC [ A, becomes " 1b 5b 41".
    for (unsigned char c : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, " %02x", c);
        hex += two;
    }
    tmux("send-keys -t test -H" + hex);
}

void TmuxSession::resize(int columns, int rows) {
    tmux("resize-window -t test -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::vector<std::string> TmuxSession::rows() { return screen_rows(text()); }

std::string TmuxSession::text() { return tmux("capture-pane -p -t test"); }

std::string TmuxSession::rows_with_attributes() { return tmux("capture-pane -p -e -t test"); }

std::string TmuxSession::pane_format(const std::string& format) {
    // Without the quotes the shell would take the format's leading # as the start of a comment.
    std::string value = tmux("display-message -p -t test " + quoted(format));
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

bool TmuxSession::eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto give_up = steady_clock::now() + seconds(60);
    while (steady_clock::now() < give_up) {
        if (condition()) return true;
        std::this_thread::sleep_for(milliseconds(100));
    }
    // One last look, for a condition that came true during the final sleep.
    return condition();
}

}  // namespace kolmera
