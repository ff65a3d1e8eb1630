#pragma once
#include <string>

namespace zb {

class Log;

// The optional settings file in the data folder, "zbirko.conf": one "key = value" a line,
// '#' starts a comment. Its keys are the long command-line options without the dashes.
struct Config {
    static constexpr const char* kFile = "zbirko.conf";

    std::string privacyUrl;  // "privacy-url"

    // A missing file is an empty config; unknown keys and bad values are logged and skipped.
    static Config read(const std::string& path, Log& log);
};

}  // namespace zb
