// The key names that the usages, the manual pages, the README and the options' header
// list for --keys are the names a key list knows: every one of them, and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/headless/snapshot_options.h"
#include "platform/options/program_options.h"
#include "platform/options/scenario_options.h"

namespace kolmera {
namespace {

// The names a key list knows that are words, not a character, found by naming every key
// there is; the function keys are left out, as the texts write them as a range.
std::set<std::string> names_a_list_knows() {
    std::set<std::string> names;
    for (int c = 0; c < 256; ++c)
        for (Key key : {Key(static_cast<char>(c)), Key::extended(static_cast<char>(c))}) {
            const std::string name = key_list_name(key);
            if (name.size() > 1 && !(name[0] == 'f' && name[1] >= '0' && name[1] <= '9')) names.insert(name);
        }
    return names;
}

// The highest function key a build takes from a list.
int highest_function_key(BuildKind build) {
    int highest = 0;
    for (int n = 1; n <= 99; ++n) {
        bool dropped = false;
        if (key_named("f" + std::to_string(n), build, dropped) && !dropped) highest = n;
    }
    return highest;
}

// The words of `text`: its runs of lower-case letters and digits.
std::set<std::string> words(std::string_view text) {
    std::set<std::string> found;
    std::string word;
    for (char c : std::string(text) + ' ') {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            word += c;
        } else if (!word.empty()) {
            found.insert(word);
            word.clear();
        }
    }
    return found;
}

std::string file_text(const std::string& path) {
    std::ifstream in(std::string(KOLMERA_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key names that `text` lists after `marker`: from the colon after "comma-separated"
// to "or one printable character", with the manual pages' formatting left out.
std::set<std::string> listed_names(const std::string& text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t from = text.find(':', text.find("comma-separated", at));
    const std::size_t to = text.find("or one printable character", from);
    if (from == std::string::npos || to == std::string::npos) return {};
    std::set<std::string> names = words(std::string_view(text).substr(from, to - from));
    for (const char* formatting : {"br", "b", "to"}) names.erase(formatting);
    return names;
}

std::string shown(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + " ";
    return text;
}

TEST(KeyListNames, EveryTextListsTheNamesAListKnows) {
    const struct {
        const char* place;
        std::string text;
        std::string_view marker;
        bool first_build_only;
    } places[] = {
        {"scenario_options.h", file_text("src/platform/options/scenario_options.h"), "A key list is", false},
        {"kolmera --help", program_usage(BuildKind::first), "--keys LIST", false},
        {"kolmera-term --help", program_usage(BuildKind::second), "--keys LIST", false},
        {"kolmera-snapshot --help", snapshot_usage, "--keys LIST", false},
        {"kolmera.6", file_text("src/platform/sdl/install/kolmera.6"), "\\-\\-keys", true},
        {"kolmera-term.6", file_text("src/platform/term/install/kolmera-term.6"), "\\-\\-keys", false},
        {"kolmera-snapshot.6", file_text("src/platform/headless/install/kolmera-snapshot.6"), "\\-\\-keys", false},
    };
    for (const auto& p : places) {
        std::set<std::string> expected = names_a_list_knows();
        expected.insert("f1");
        expected.insert("f" + std::to_string(highest_function_key(p.first_build_only ? BuildKind::first : BuildKind::second)));
        const std::set<std::string> listed = listed_names(p.text, p.marker);
        EXPECT_EQ(listed, expected) << p.place << " lists: " << shown(listed) << "\n  a list knows: "
                                    << shown(expected);
    }
}

TEST(KeyListNames, TheReadmeNamesEveryKeyOfAList) {
    // The paragraph (a table is one) that names pgdn.
    const std::string readme = file_text("README.md");
    const std::size_t at = readme.find("pgdn");
    ASSERT_NE(at, std::string::npos);
    const std::size_t start = readme.rfind("\n\n", at), end = readme.find("\n\n", at);
    const std::set<std::string> named =
        words(std::string_view(readme).substr(start == std::string::npos ? 0 : start, end - start));
    std::set<std::string> expected = names_a_list_knows();
    expected.insert({"f1", "f" + std::to_string(highest_function_key(BuildKind::second))});
    for (const std::string& name : expected) EXPECT_TRUE(named.count(name)) << name;
}

}  // namespace
}  // namespace kolmera
