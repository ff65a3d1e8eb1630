/*
 * Turns resource paths into files below the root and keeps one shared asset per path. Both
 * acquire() and loadText() go through resolve(), which gives nothing for a path that isSafePath()
 * refuses. Assets stay in the map until releaseUnused() finds that nobody else holds them; texts
 * are read afresh on each call.
 */
#include "engine/Resources.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.hpp"

namespace zb {

namespace fs = std::filesystem;

Resources::Resources(std::string root, Log& log) : root_(std::move(root)), log_(log) {}

bool Resources::isSafePath(std::string_view path) {
    // A leading slash would make the / operator in resolve() drop the root, and a NUL would end
    // the name early in system calls.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    for (const auto& part : fs::path(std::string(path)))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Resources::resolve(std::string_view path,
                                              const std::vector<std::string>& extensions) const {
    if (!isSafePath(path)) return std::nullopt;
    fs::path base = fs::path(root_) / std::string(path);
    std::error_code ec;
    if (base.has_extension() && fs::is_regular_file(base, ec)) return base.string();
    // The extension is appended, not substituted, so a dotted name such as "a.b" is tried as
    // "a.b.svg".
    for (const auto& ext : extensions) {
        fs::path candidate = base;
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    if (fs::is_regular_file(base, ec)) return base.string();
    return std::nullopt;
}

AssetRef Resources::acquire(std::string_view path) {
    auto it = assets_.find(path);
    if (it != assets_.end()) return it->second;
    auto file = resolve(path, {".svg", ".png", ".ogg", ".wav", ".ttf"});
    if (!file) log_.warning("resource not found: " + std::string(path));
    auto asset = std::make_shared<const Asset>(Asset{std::string(path), file.value_or("")});
    // A miss is stored too, so its warning comes once until releaseUnused() drops the entry.
    assets_.emplace(std::string(path), asset);
    return asset;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    auto file = resolve(path, {".xml", ".txt"});
    if (!file) {
        log_.warning("text resource not found: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        // Copied before the string building and logging below can change errno.
        int cause = errno;  // what the open left
        log_.warning("cannot read the text file " + std::string(path) + ": " +
                     (cause != 0 ? std::strerror(cause) : "unreadable"));
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Resources::releaseUnused() {
    bool freed = false;
    for (auto it = assets_.begin(); it != assets_.end();) {
        // A count of 1 means that only the map still holds the asset.
        if (it->second.use_count() == 1) {
            it = assets_.erase(it);
            freed = true;
        } else {
            ++it;
        }
    }
    if (freed) ++generation_;
}

bool Resources::isLoaded(std::string_view path) const { return assets_.find(path) != assets_.end(); }

}  // namespace zb
