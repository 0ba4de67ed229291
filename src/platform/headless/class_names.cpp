/*
 * Loads a class list into memory up to a fixed size, then checks it line by line and stops at the
 * first line it cannot accept. A failure returns no names at all, so a caller never gets part of a
 * list.
 */
#include "platform/headless/class_names.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "lesson/name_characters.h"
#include "platform/options/printable_text.h"

namespace kolmera {

namespace {

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r"), last = line.find_last_not_of(" \t\r");
    // A line of blanks alone has no first character to keep and becomes empty. For two spaces,
    // "Ann" and a carriage return, first is 2 and last is 4, so 3 characters are kept.
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::vector<std::string>> read_class_names(const std::string& path, int most, std::string& error) {
    const std::string file = printable_text(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the class list " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // Read no further than a class list can be: a device or a huge file is refused after
    // its first megabyte.
    std::string text(most_class_list_bytes + 1, '\0');
    // The buffer is one byte longer than the limit, which tells a file of exactly 1000000 bytes
    // from a larger one.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer also sets the stream's fail state, so only bad() counts as a
    // read error here.
    if (in.bad()) {
        error = "cannot read the class list " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // Cuts off the zero bytes that the read did not fill; they would otherwise count towards the
    // size and end up in the last line.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > most_class_list_bytes) {
        error = "the class list " + file + " is larger than 1 MB: give one name a line, at most " +
                std::to_string(most) + " names";
        return std::nullopt;
    }
    std::istringstream lines(text);
    std::vector<std::string> names;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Trimming does not remove the byte order mark, so it has to go first or it would become
        // part of the first name.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string name = trimmed(line);
        // Blank lines are skipped but still counted, so the number in an error is the line's place
        // in the file.
        if (name.empty()) continue;
        if (!printable_utf8(name)) {
            error = "the class list " + file + ", line " + std::to_string(number) +
                    ": not a name in UTF-8 text (" + printable_text(name) + ")";
            return std::nullopt;
        }
        if (const std::optional<char32_t> refused = printed_name(name).refused) {
            error = "the class list " + file + ", line " + std::to_string(number) + ": " +
                    printable_text(named_character(*refused)) + " cannot be printed on a sheet (" +
                    printable_text(name) + "): a name may hold the letters of Latin-1 and Latin Extended-A";
            return std::nullopt;
        }
        // Tested before adding: exactly `most` names pass, and blank lines after them do no harm.
        if (static_cast<int>(names.size()) == most) {
            error = "the class list " + file + " holds more than " + std::to_string(most) +
                    " names: make a class set of at most " + std::to_string(most);
            return std::nullopt;
        }
        names.push_back(name);
    }
    if (names.empty()) {
        error = "the class list " + file + " holds no names: give one name a line";
        return std::nullopt;
    }
    return names;
}

}  // namespace kolmera
