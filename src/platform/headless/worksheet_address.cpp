#include "platform/headless/worksheet_address.h"

#include <cstdio>

namespace kolmera {

namespace {

// The keys as --keys names them, each run of one key as NAME*N.
std::string key_list(const std::vector<Key>& keys) {
    std::string list;
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t run = 1;
        while (i + run < keys.size() && keys[i + run] == keys[i]) ++run;
        if (!list.empty()) list += ',';
        list += name_of_key(keys[i]);
        if (run > 1) list += '*' + std::to_string(run);
        i += run;
    }
    return list;
}

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Characters that would end or change the fragment's fields are written as %XX.
std::string fragment_escaped(const std::string& text) {
    std::string escaped;
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~,*!$'()/:;?@").find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

}  // namespace

ScenarioAddress scenario_address(const SnapshotOptions& options, float start_clock) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%.2f", double{start_clock});
    const std::string keys = key_list(options.keys);
    ScenarioAddress address;
    address.command = std::string(options.second_build ? "kolmera-term" : "kolmera") + " --clock " + clock;
    if (!keys.empty()) address.command += " --keys " + shell_quoted(keys);
    if (!options.second_build) {
        address.web_address = (options.web_address.empty() ? "kolmera.html" : options.web_address) +
                              "#clock=" + clock;
        if (!keys.empty()) address.web_address += "&keys=" + fragment_escaped(keys);
    }
    return address;
}

}  // namespace kolmera
