/*
 * Finds the documents folder from the XDG settings, asking the environment first and
 * user-dirs.dirs only when that gives nothing usable. Both values go through expand(), which
 * yields "" for whatever is not an absolute path once $HOME is replaced.
 */
#include "engine/UserFolders.hpp"

#include <cstdlib>
#include <sstream>

#include "engine/DataFile.hpp"

namespace zb {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A value of user-dirs.dirs: "$HOME/Documents" or an absolute path, in double quotes.
std::string expand(std::string value, const std::string& home) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
        if (home.empty()) return "";
        // "$HOME" is five characters long: with home /home/me, "$HOME/Docs" becomes /home/me/Docs.
        value = home + value.substr(5);
    }
    return !value.empty() && value[0] == '/' ? value : "";
}

}  // namespace

std::string UserFolders::documents() {
    const std::string home = env("HOME");
    std::string folder = expand(env("XDG_DOCUMENTS_DIR"), home);
    if (folder.empty()) {
        std::string config = env("XDG_CONFIG_HOME");
        if (config.empty() && !home.empty()) config = home + "/.config";
        std::string text, why;
        if (!config.empty()) DataFile::read(config + "/user-dirs.dirs", 64 * 1024, text, why);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::string key = "XDG_DOCUMENTS_DIR=";
            // The last line for the key wins, even when it expands to "".
            if (line.rfind(key, 0) == 0) folder = expand(line.substr(key.size()), home);
        }
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Both sides lose their trailing slashes, so /home/me/ and /home/me compare equal.
    std::string bareHome = home;
    while (bareHome.size() > 1 && bareHome.back() == '/') bareHome.pop_back();
    return folder == bareHome ? "" : folder;
}

}  // namespace zb
