#include "engine/Log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/DataFile.hpp"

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

// The length of the well-formed UTF-8 sequence at text[i] (shortest form, no surrogates, at
// most U+10FFFF), or 0 when the byte there starts none.
size_t utf8Length(std::string_view text, size_t i, unsigned& code) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = at(i);
    size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || b > 0xF4 || i + n > text.size()) return 0;
    code = b & (0xFFu >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    static const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// C0 controls, DEL and the C1 controls (U+0080..U+009F, which some terminals obey as ESC), and
// any byte that is not part of well-formed UTF-8: a lone 0x9B is CSI to an 8-bit terminal.
std::string escaped(std::string_view text, size_t max) {
    std::string out;
    size_t i = 0;
    for (; i < text.size() && out.size() < max; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        char buf[8];
        if (c < 0x20 || c == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        unsigned code = 0;
        size_t n = utf8Length(text, i, code);
        if (n == 0) {
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else if (code <= 0x9F) {
            std::snprintf(buf, sizeof buf, "\\u%04X", code);
            out += buf;
            i += n - 1;
        } else {
            if (out.size() + n > max) break;  // never half a letter
            out.append(text.substr(i, n));
            i += n - 1;
        }
    }
    if (i < text.size()) {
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

// The log file, appended to; a link or FIFO planted in its place is refused, not followed.
std::FILE* Log::openAppending(const std::string& path, int extraFlags, std::string& why) {
    int fd = DataFile::open(path, O_WRONLY | O_APPEND | O_CREAT | extraFlags, why);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

void Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    path_ = path;
    std::string why;
    file_ = openAppending(path, 0, why);
    fileBytes_ = file_ && std::fseek(file_, 0, SEEK_END) == 0 ? std::ftell(file_) : 0;
    if (!file_) warning("cannot open log file " + path + ": " + why);
}

void Log::rotate() {
    std::fclose(file_);
    std::string old = path_ + ".1";
    // Names, not what they point at: remove and rename never follow a link.
    std::remove(old.c_str());
    std::rename(path_.c_str(), old.c_str());
    std::string why;
    file_ = openAppending(path_, O_TRUNC, why);
    fileBytes_ = 0;
    if (!file_)
        warning("cannot open log file " + path_ + " again after moving it to " + old + ": " + why);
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
