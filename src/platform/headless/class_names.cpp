#include "platform/headless/class_names.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "lesson/name_characters.h"
#include "platform/options/printable_text.h"

namespace kolmera {

namespace {

// Well-formed UTF-8 with no control characters: a name to print on a page.
bool printable_utf8(const std::string& text) {
    return printable_text(text) == text;
}

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r"), last = line.find_last_not_of(" \t\r");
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
    std::vector<std::string> names;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string name = trimmed(line);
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
        if (static_cast<int>(names.size()) == most) {
            error = "the class list " + file + " holds more than " + std::to_string(most) +
                    " names: make a class set of at most " + std::to_string(most);
            return std::nullopt;
        }
        names.push_back(name);
    }
    if (in.bad()) {
        error = "cannot read the class list " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (names.empty()) {
        error = "the class list " + file + " holds no names: give one name a line";
        return std::nullopt;
    }
    return names;
}

}  // namespace kolmera
