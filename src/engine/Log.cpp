#include "engine/Log.hpp"

#include <cstdio>

namespace zb {

namespace {
const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "";
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        case Log::Level::Debug:
            return "";
    }
    return "";
}

// C0 controls, DEL and the C1 controls (U+0080..U+009F, which some terminals obey as ESC).
std::string escaped(std::string_view text, size_t max) {
    std::string out;
    size_t i = 0;
    for (; i < text.size() && out.size() < max; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        bool c1 = c == 0xC2 && i + 1 < text.size() &&
                  static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                  static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            char buf[8];
            unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : c;
            std::snprintf(buf, sizeof buf, c1 ? "\\u%04X" : "\\x%02X", code);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (i < text.size()) {
        // Never end inside a UTF-8 sequence.
        size_t lead = out.size();
        while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80) --lead;
        if (lead > 0) {
            auto b = static_cast<unsigned char>(out[lead - 1]);
            size_t need = (b & 0xE0) == 0xC0   ? 2
                          : (b & 0xF0) == 0xE0 ? 3
                          : (b & 0xF8) == 0xF0 ? 4
                                               : 1;
            if (out.size() - (lead - 1) < need) out.resize(lead - 1);
        }
        out += "…(" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}
}  // namespace

Log::~Log() {
    if (file_) std::fclose(file_);
}

std::string Log::clip(std::string_view outside, size_t max) {
    return escaped(outside, max);
}

void Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    path_ = path;
    file_ = std::fopen(path.c_str(), "a");
    fileBytes_ = file_ ? std::ftell(file_) : 0;
    if (!file_) warning("cannot open log file " + path);
}

void Log::rotate() {
    std::fclose(file_);
    std::string old = path_ + ".1";
    std::remove(old.c_str());
    std::rename(path_.c_str(), old.c_str());
    file_ = std::fopen(path_.c_str(), "w");
    fileBytes_ = 0;
}

void Log::write(Level level, std::string_view raw) {
    std::string text = escaped(raw, kMaxLine);
    kept_ += text.size();
    lines_.push_back({level, text});
    // Keep memory bounded in long sessions; tests read far fewer lines.
    if (lines_.size() > 20000 || kept_ > (8u << 20)) {
        size_t drop = lines_.size() / 2;
        for (size_t i = 0; i < drop; ++i) kept_ -= lines_[i].text.size();
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(drop));
    }
    // The terminal stays quiet: it hears warnings and errors, the rest only when verbose.
    bool loud = level == Level::Warning || level == Level::Error;
    if (echo_ && (loud || verbose_)) std::fprintf(stderr, "%s%s\n", prefix(level), text.c_str());
    if (file_) {
        if (fileBytes_ > kRotateBytes) rotate();
        if (!file_) return;
        int n = std::fprintf(file_, "%s%s\n", prefix(level), text.c_str());
        if (n > 0) fileBytes_ += n;
        std::fflush(file_);
    }
}

bool Log::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

size_t Log::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace zb
