#include "app/Config.hpp"

#include <fstream>

#include "app/Options.hpp"
#include "engine/Log.hpp"

namespace zb {

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

Config Config::read(const std::string& path, Log& log) {
    Config config;
    std::ifstream in(path);
    if (!in) return config;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string text = trim(line);
        if (text.empty() || text[0] == '#') continue;
        size_t eq = text.find('=');
        std::string where = path + ":" + std::to_string(number) + ": ";
        if (eq == std::string::npos) {
            log.warning(where + "expected key = value");
            continue;
        }
        std::string key = trim(text.substr(0, eq));
        std::string value = trim(text.substr(eq + 1));
        if (key == "privacy-url") {
            if (isWebAddress(value))
                config.privacyUrl = value;
            else
                log.warning(where + "privacy-url takes an http:// or https:// address");
        } else {
            log.warning(where + "unknown key '" + key + "'");
        }
    }
    return config;
}

}  // namespace zb
