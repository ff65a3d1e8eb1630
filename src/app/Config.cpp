/*
 * Turns a small text of "key = value" lines into a Config, leaving the defaults for whatever is
 * absent or rejected. The text is read up to a size limit, cut back to whole lines, then taken
 * line by line: the comment goes first, then the blanks, then the split at '='. Rejected lines are
 * gathered on the way and reported together at the end, so the caller gets a Config in every case.
 */
#include "app/Config.hpp"

#include <sstream>
#include <vector>

#include "app/Options.hpp"
#include "engine/DataFile.hpp"
#include "engine/Log.hpp"

namespace zb {

namespace {

// '\r' counts as a blank because getline leaves it at the end of a line written with Windows line
// ends.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A '#' at the start or after a blank starts a comment; one inside a word (an address's
// "#part") does not.
std::string withoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

}  // namespace

Config Config::read(const std::string& path, Log& log) {
    Config config;
    std::string text, why;
    DataFile::Read got = DataFile::read(path, kMaxBytes, text, why);
    if (got == DataFile::Read::Missing) return config;
    if (got == DataFile::Read::Failed) {
        log.warning("cannot read " + path + " (" + why + "); its settings are not used");
        return config;
    }
    if (got == DataFile::Read::Cut) {
        log.warning(path + " is larger than " + std::to_string(kMaxBytes / 1024) +
                    " KiB; only its first " + std::to_string(kMaxBytes / 1024) + " KiB are read");
        size_t lastEnd = text.find_last_of('\n');  // a line cut in two is not read
        // With no line end in the part that was read, no line is known to be whole, and nothing of
        // it is used.
        text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);  // a byte-order mark some editors write

    // One warning for the whole file, however many lines are wrong.
    int bad = 0;
    std::string examples;
    // Counts each rejected line but keeps the causes of the first three; a fourth shows only as ";
    // ..." in the warning.
    auto reject = [&](int number, const std::string& cause) {
        if (++bad > 3) return;
        if (!examples.empty()) examples += "; ";
        examples += "line " + std::to_string(number) + ": " + cause;
    };
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string setting = trim(withoutComment(line));
        if (setting.empty()) continue;
        // The first '=' splits the line, so a value may hold more of them, as a web address with a
        // query does.
        size_t eq = setting.find('=');
        if (eq == std::string::npos) {
            reject(number, "expected key = value");
            continue;
        }
        std::string key = trim(setting.substr(0, eq));
        std::string value = trim(setting.substr(eq + 1));
        if (key == "privacy-url") {
            // When the key comes twice the later good value wins; a bad one leaves the earlier
            // value in place.
            if (isWebAddress(value))
                config.privacyUrl = value;
            else
                reject(number, "privacy-url takes an http:// or https:// address");
        } else {
            reject(number, "unknown key '" + Log::clip(key, 40) + "'");
        }
    }
    if (bad > 0)
        log.warning(path + ": " + std::to_string(bad) + (bad == 1 ? " line is" : " lines are") +
                    " not used (" + examples + (bad > 3 ? "; ..." : "") + ")");
    return config;
}

}  // namespace zb
