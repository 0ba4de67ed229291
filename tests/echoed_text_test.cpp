// What the command lines echo back of the user's text: their messages name the text at
// fault, with control characters and bytes that are not UTF-8 shown as escapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/snapshot_options.h"
#include "platform/options/printable_text.h"
#include "platform/options/program_options.h"

namespace kolmera {
namespace {

TEST(PrintableText, EscapesControlsAndBrokenUtf8AndKeepsTheRest) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"enter,right*5", "enter,right*5"},
        {"\x1b]0;X\a", "\\e]0;X\\a"},
        {"\x1b[2J\x1b[H", "\\e[2J\\e[H"},
        {"a\tb\nc\rd\b\f\v", "a\\tb\\nc\\rd\\b\\f\\v"},
        {std::string("x\0y", 3), "x\\x00y"},
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},               // U+009B, the one-byte CSI
        {"\xc2\xa0\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82", "\xc2\xa0\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82"},
        {"\x9b" "2J", "\\x9b2J"},                         // a lone continuation byte
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe2\x82", "\\xe2\\x82"},                       // cut short at the end
        {"\xe2\x82x", "\\xe2\\x82x"},
        {"\xc0\xaf", "\\xc0\\xaf"},                       // overlong '/'
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},              // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},     // past U+10FFFF
        {"back\\slash 'quoted'", "back\\slash 'quoted'"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(printable_text(c.text), c.shown) << testing::PrintToString(c.text);
}

// The first line a command line answers `args` with, as kolmera and kolmera-term word it
// ("kolmera: " before it), and as kolmera-snapshot does.
std::string program_message(const std::vector<std::string>& args) {
    return parse_program_options(args, BuildKind::second).error;
}
std::string snapshot_message(const std::vector<std::string>& args) {
    const ParsedOptions parsed = parse_snapshot_options(args);
    EXPECT_FALSE(parsed.options);
    return parsed.error;
}

struct Echo {
    std::vector<std::string> args;
    std::string message;
};

TEST(EchoedText, TheMessagesShowControlCharactersAsEscapes) {
    const Echo cases[] = {
        {{"--keys", "\x1b]0;X\a"}, "unknown key name '\\e]0;X\\a'"},
        {{"--keys", "enter,3*\x1b[2J"}, "bad repeat count in key '3*\\e[2J'"},
        {{"--keys", "\xc3\xa9"}, "unknown key name '\xc3\xa9'"},
        {{"--keys", "\xe9"}, "unknown key name '\\xe9'"},
        {{"--clock", "1\n2"}, "bad clock '1\\n2': give seconds from 0 to below 86400"},
        {{"--\x1b[31mred"}, "unknown option '--\\e[31mred'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(program_message(c.args), c.message);
        EXPECT_EQ(snapshot_message(c.args), c.message);
    }
    const Echo snapshot_cases[] = {
        {{"--at", "\x1b[2J"}, "bad stop '\\e[2J': give intro, restart, collision, departure or a frame count"},
        {{"--sheet", "a\rb.png"}, "bad sheet name 'a\\rb.png': give a file ending in .pdf or .svg"},
        {{"--exposures", "\a"}, "bad exposures '\\a': give 2 to 25"},
        {{"--sheet", "a.pdf", "--web-address", "http://x/\x1b y"},
         "bad web address 'http://x/\\e y': give the page's URL, without spaces or '#'"},
    };
    for (const auto& c : snapshot_cases) EXPECT_EQ(snapshot_message(c.args), c.message) << c.message;
}

TEST(EchoedText, TooManyKeysNamesTheMost) {
    EXPECT_EQ(program_message({"--keys", "x*999999,y*2"}), "too many keys: at most 1000000");
}

}  // namespace
}  // namespace kolmera
