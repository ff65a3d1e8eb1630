#pragma once
#include <cstddef>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

// Diagnostic lines: to an optional file, kept in memory so tests can read them, and to stderr:
// warnings and errors always, every line when verbose.
class Log {
public:
    enum class Level { Info, Warning, Error, Debug };

    struct Line {
        Level level;
        std::string text;
    };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void openFile(const std::string& path);  // appends; a failure is logged, not fatal
    void setEcho(bool toStderr) { echo_ = toStderr; }
    void setVerbose(bool verbose) { verbose_ = verbose; }

    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void debug(std::string_view text) { write(Level::Debug, text); }
    // Every line is escaped (control bytes never reach the terminal raw) and cut at kMaxLine.
    void write(Level level, std::string_view text);

    // Outside text (host answers, names from scripts) for a log line: control characters
    // escaped, cut at `max` bytes with "…(N bytes)" telling the full size.
    static std::string clip(std::string_view outside, size_t max = kMaxArgument);

    // True the first time `tag` is asked for: lets a cause be logged once, not every frame.
    bool once(const std::string& tag) { return onceTags_.insert(tag).second; }

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() {
        lines_.clear();
        kept_ = 0;
    }

    static constexpr size_t kMaxArgument = 200;
    static constexpr size_t kMaxLine = 2000;
    // The file is renamed to "<name>.1" (replacing an older one) when it grows past this.
    static constexpr long kRotateBytes = 4L << 20;

private:
    void rotate();
    static std::FILE* openAppending(const std::string& path, int extraFlags, std::string& why);

    std::vector<Line> lines_;
    std::set<std::string> onceTags_;
    size_t kept_ = 0;  // bytes of text in lines_
    std::string path_;
    long fileBytes_ = 0;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    bool verbose_ = false;
};

}  // namespace zb
