/*
 * Turns the command line into an Options value and works out which folders the game uses when the
 * command line does not say. Parsing stops at the first argument it cannot take and hands back a
 * message through the error string; nothing is printed here. Game::start asks for the default data
 * folder only when the parsed options name none, and looks for the resource folder from the
 * program's own location. The folder functions read the environment and the system but create
 * nothing.
 */
#include "app/Options.hpp"

#include "app/Numbers.hpp"
#include "scenes/SceneTable.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace zb {

std::string Options::usage() {
    return "usage: zbirko [--headless] [--script FILE] [--seed N] [--data-dir DIR] [--size WxH] "
           "[--scene N] [--verbose] [--script-help] [--privacy-url URL] [--version] [--help]\n"
           "              [--frame-log FILE] [--script FILE --real-time] [--child ID|NAME]\n"
           "       zbirko equations [OPTIONS]\n"
           "       zbirko report [--child ID|NAME|all] [--from DATE] [--to DATE] "
           "[--format csv|json] [--levels] [--data-dir DIR]\n"
           "       zbirko children list|add NAME [--picture N]|rename ID NAME|remove ID|restore ID "
           "[--data-dir DIR]\nscenes: " +
           scenes::sceneList();
}

// Flags may come in any order, and a repeated one overwrites the earlier value. An empty result
// means error holds the message.
std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as a flag. The next argument
        // is taken whatever it looks like: "--script --verbose" gives a script named "--verbose".
        // The pointer is into args.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--script") {
            auto* v = value("--script");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--seed") {
            auto* v = value("--seed");
            long long n;
            if (!v) return std::nullopt;
            if (!parseWhole(*v, n) || n < 0) {
                error = "--seed takes a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--data-dir") {
            auto* v = value("--data-dir");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data-dir takes a folder, not an empty name";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--size") {
            auto* v = value("--size");
            if (!v) return std::nullopt;
            auto x = v->find('x');
            long long w, h;
            // For "1920x1080" the x is at 4, giving "1920" and "1080"; "800x600x2" fails because
            // "600x2" is not a whole number. The range is checked before the casts to int below.
            if (x == std::string::npos || !parseWhole(v->substr(0, x), w) || !parseWhole(v->substr(x + 1), h) ||
                w < 64 || h < 64 || w > 8192 || h > 8192) {
                error = "--size takes WxH (for example 1920x1080), not '" + *v + "'";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            // Lets Game::start tell a requested size from the defaults: a headless run without it
            // uses 1920x1080.
            o.sizeGiven = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script-help") {
            o.scriptHelp = true;
        } else if (a == "--scene") {
            auto* v = value("--scene");
            int n;
            if (!v) return std::nullopt;
            if (!parseInt(*v, 0, scenes::lastScene(), n)) {
                error = "--scene takes a scene number (" + scenes::sceneList() + "), not '" + *v + "'";
                return std::nullopt;
            }
            o.scene = n;
        } else if (a == "--frame-log") {
            auto* v = value("--frame-log");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--frame-log needs a file name";
                return std::nullopt;
            }
            o.frameLog = *v;
        } else if (a == "--child") {
            auto* v = value("--child");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--child takes a child's id or name (see zbirko children list)";
                return std::nullopt;
            }
            o.child = *v;
        } else if (a == "--real-time") {
            o.realTime = true;
        } else if (a == "--privacy-url") {
            auto* v = value("--privacy-url");
            if (!v) return std::nullopt;
            if (!isWebAddress(*v)) {
                error = "--privacy-url takes an http:// or https:// address, not '" + *v + "'";
                return std::nullopt;
            }
            o.privacyUrl = *v;
        } else if (i == 0 && !a.empty() && a[0] != '-') {
            // The subcommand's own name stays first in rest. Only the first argument can be one:
            // after a flag, a bare word is an unknown argument.
            o.rest.assign(args.begin(), args.end());  // a subcommand takes the rest
            return o;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop because --script may follow --real-time.
    if (o.realTime && o.script.empty()) {
        error = "--real-time goes with --script FILE";
        return std::nullopt;
    }
    return o;
}

bool isWebAddress(const std::string& url) {
    auto starts = [&](const char* scheme) {
        std::string s = scheme;
        if (url.size() <= s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
        return true;
    };
    // Without the cast, bytes of 0x80 and up would be negative where char is signed and be refused
    // as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return starts("https://") || starts("http://");
}

// Tries XDG_DATA_HOME, then HOME, then the account's record; a variable set to nothing counts as
// unset. With HOME=/home/u the result is /home/u/.local/share/zbirko. On failure it returns an
// empty string and fills error.
std::string defaultDataDir(std::string& error) {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "zbirko").string();
    std::string home;
    if (const char* env = std::getenv("HOME"); env && *env) home = env;
#ifndef __EMSCRIPTEN__  // the browser page names its own folder
    if (home.empty()) {
        // Never a shared place such as /tmp: another user could prepare it. The account's own
        // home, as the system records it, or nothing.
        std::vector<char> buf(16384);
        passwd entry{};
        passwd* found = nullptr;
        // A return of 0 with found still null means there is no such account, so both are tested.
        // pw_dir points into buf, so it is copied to home before buf goes.
        if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found &&
            found->pw_dir && found->pw_dir[0] == '/')
            home = found->pw_dir;
    }
#endif
    if (home.empty()) {
        error = "no data folder: HOME and XDG_DATA_HOME are not set and the account has no "
                "home folder; give one with --data-dir DIR";
        return "";
    }
    return (fs::path(home) / ".local" / "share" / "zbirko").string();
}

std::string versionLine() { return std::string("zbirko ") + ZBIRKO_VERSION; }

std::string findResourceDir(const std::string& argv0) {
    namespace fs = std::filesystem;
    // Taken as it is, without looking for the folder; Game::start logs an error when it is
    // missing.
    if (const char* env = std::getenv("ZBIRKO_RESOURCES"); env && *env) return env;
    std::error_code ec;
    // The link leads to the real program even when it was started through a symlink or PATH. Where
    // it cannot be read, argv0 is resolved against the current folder.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    // Installed: PREFIX/bin/zbirko (or PREFIX/games/zbirko) with PREFIX/share/zbirko, wherever
    // PREFIX was moved to. In a build tree: build/zbirko with resources/ beside build/.
    fs::path bin = exe.parent_path();
    // The first folder holding fonts or Lokalizacija wins, so an unrelated "resources" folder is
    // passed over. For /src/build/zbirko the first and last tries are /src/build/resources and
    // /src/resources.
    for (fs::path dir : {bin / "resources", (bin / ZBIRKO_RESOURCES_FROM_PROGRAM).lexically_normal(),
                         bin.parent_path() / "resources"})
        if (fs::is_directory(dir / "fonts", ec) || fs::is_directory(dir / "Lokalizacija", ec)) return dir.string();
    return ZBIRKO_RESOURCE_DIR;
}

}  // namespace zb
