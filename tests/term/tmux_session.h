// A real tmux server of the test's own (its own socket, so parallel tests never meet), with
// one detached window of a given size running a shell script; the server, its processes and
// the scratch folder are gone with the object.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kolmera {

class TmuxSession {
public:
    // Runs `script` (sh) in a window of `columns` x `rows`, in a scratch folder of its own.
    TmuxSession(int columns, int rows, const std::string& script);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // Keys as send-keys names them ("x", "Right", "F11", "Escape").
    void send_keys(const std::vector<std::string>& keys);
    // Bytes as they are, as a terminal would send them.
    void send_bytes(const std::string& bytes);
    void resize(int columns, int rows);

    // The pane's rows, without trailing blanks; each character for graphics read as "?".
    std::vector<std::string> rows();
    // The pane's characters as they are, in UTF-8.
    std::string text();
    // The pane's contents with the escape sequences of their colours and attributes.
    std::string rows_with_attributes();
    // A tmux format of the pane, "#{alternate_on}" for one.
    std::string pane_format(const std::string& format);

    // Polls until `condition` holds; false when it has not after a generous while.
    static bool eventually(const std::function<bool()>& condition);

private:
    std::string tmux(const std::string& arguments);

    std::filesystem::path folder_;
    std::string socket_;
    std::string socket_path_;
};

// The text of `command`'s standard output.
std::string output_of(const std::string& command);
std::string quoted(const std::string& text);
// True when the UTF-8 character at `i` is one kolmera-term draws graphics with: a braille
// pattern, or the light shade, medium shade or full block of the Linux console.
bool graphics_character(const std::string& text, std::size_t i);
// Lines without trailing blanks; the characters for graphics as "?".
std::vector<std::string> screen_rows(const std::string& text);

}  // namespace kolmera
