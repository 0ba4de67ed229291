// A key as the keyboard hands it to the program: empty, one character for an ordinary key,
// or the character 0 followed by the scan-code character for an extended key.
#pragma once

#include <string_view>

namespace kolmera {

class Key {
public:
    constexpr Key() = default;
    constexpr explicit Key(char c) : text_{c, 0}, length_(1) {}
    static constexpr Key extended(char scan_code) {
        Key key;
        key.text_[1] = scan_code;
        key.length_ = 2;
        return key;
    }

    constexpr bool empty() const { return length_ == 0; }
    constexpr std::string_view text() const { return {text_, static_cast<std::size_t>(length_)}; }
    // Compared as a whole, in content and in length.
    constexpr bool operator==(const Key& other) const { return text() == other.text(); }

private:
    char text_[2] = {0, 0};
    int length_ = 0;
};

namespace keys {
inline constexpr Key esc{'\x1b'};
inline constexpr Key space{' '};
inline constexpr Key enter{'\r'};
inline constexpr Key tab{'\t'};
inline constexpr Key backspace{'\b'};
inline constexpr Key left = Key::extended('K');
inline constexpr Key right = Key::extended('M');
inline constexpr Key up = Key::extended('H');
inline constexpr Key down = Key::extended('P');
inline constexpr Key home = Key::extended('G');
inline constexpr Key end = Key::extended('O');
inline constexpr Key page_up = Key::extended('I');
inline constexpr Key page_down = Key::extended('Q');
inline constexpr Key insert = Key::extended('R');
inline constexpr Key del = Key::extended('S');
// F1 to F10 are scan codes ';' to 'D'; F11 and F12 reach only the second build.
constexpr Key function_key(int n) {
    return n <= 10 ? Key::extended(static_cast<char>(';' + n - 1))
                   : Key::extended(static_cast<char>(0x85 + n - 11));
}
}  // namespace keys

}  // namespace kolmera
