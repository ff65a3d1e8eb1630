#pragma once
#include <cstddef>
#include <string>

namespace zb {

class Log;

// The optional settings file in the data folder, "zbirko.conf": one "key = value" a line,
// '#' at the start of a line or after a blank starts a comment. Its keys are the long
// command-line options without the dashes.
struct Config {
    static constexpr const char* kFile = "zbirko.conf";
    static constexpr size_t kMaxBytes = 64 * 1024;  // a settings file is a few lines

    std::string privacyUrl;  // "privacy-url"

    // A missing file is an empty config; a file that cannot be read, unknown keys and bad
    // values are logged (once for the whole file) and skipped.
    static Config read(const std::string& path, Log& log);
};

}  // namespace zb
