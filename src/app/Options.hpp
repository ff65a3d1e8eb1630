#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zb {

// The command line of the game.
struct Options {
    bool headless = false;
    std::string script;
    std::optional<unsigned long long> seed;
    std::string dataDir;  // "" = the user's data folder
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    std::optional<int> scene;
    std::vector<std::string> rest;  // arguments of a subcommand

    // Parses argv; on a bad argument returns nullopt and sets error to a one-line message.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

// The persistent data folder: $XDG_DATA_HOME/zbirko, else ~/.local/share/zbirko.
std::string defaultDataDir();
// The resource folder: $ZBIRKO_RESOURCES, else beside the executable, else the source tree's.
std::string findResourceDir(const std::string& argv0);

}  // namespace zb
