#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

// Diagnostic lines: to stderr, to an optional file, and kept in memory so tests can read them.
class Log {
public:
    enum class Level { Info, Warning, Error };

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

    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text);

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
};

}  // namespace zb
