#include "engine/Log.hpp"

namespace zb {

namespace {
const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "";
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
    }
    return "";
}
}  // namespace

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) warning("cannot open log file " + path);
}

void Log::write(Level level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    // Keep memory bounded in long sessions; tests read far fewer lines.
    if (lines_.size() > 20000) lines_.erase(lines_.begin(), lines_.begin() + 10000);
    if (echo_) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "%s%.*s\n", prefix(level), int(text.size()), text.data());
        std::fflush(file_);
    }
}

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

size_t Log::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace zb
