#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zb {

// The command line of the game.
struct Options {
    bool headless = false;
    bool help = false;        // print the usage and exit
    bool scriptHelp = false;  // print the driver's commands and exit
    bool version = false;     // print the version and exit
    bool verbose = false;     // debug lines on the terminal too, not only in the log file
    std::string script;
    std::optional<unsigned long long> seed;
    std::string dataDir;  // "" = the user's data folder
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    std::optional<int> scene;
    std::string frameLog;  // a line per window frame with its timings, for diagnosing a slow machine
    bool realTime = false;  // a script runs in the window at the real clock (benchmarks)
    std::string privacyUrl;  // the privacy page on the web; "" = the config file's, else the shipped page
    std::string child;  // --child ID|NAME: play as that child; "" = who played last
    std::vector<std::string> rest;  // arguments of a subcommand

    // Parses argv; on a bad argument returns nullopt and sets error to a one-line message.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};

// Whether an address may be opened as the privacy page: a web address only, so a setting can
// never make the browser opener start a local file or program.
bool isWebAddress(const std::string& url);

// The persistent data folder: $XDG_DATA_HOME/zbirko, else ~/.local/share/zbirko with the home
// from $HOME or the account's record; "" (with `error` set) when there is no home at all.
std::string defaultDataDir(std::string& error);
// "zbirko VERSION", the project's version from the build.
std::string versionLine();
// The resource folder: $ZBIRKO_RESOURCES, else found from the executable's own location (an
// installed prefix's share/zbirko, or a build tree beside the sources), else the source tree's.
std::string findResourceDir(const std::string& argv0);

}  // namespace zb
