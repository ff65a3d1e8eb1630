/*
 * Keeps rasterised pictures as raw pixel files, one for each path and size. rasteriseKeeping()
 * asks load() first, rasterises what is missing and passes only the new surfaces to save(), which
 * also clears out files of other pictures. Failures to read or write are not reported: they only
 * mean that the picture is rasterised again. The surfaces returned belong to the caller, and
 * save() frees none of them.
 */
#include "platform/sdl/PictureDiskCache.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace zb::picturecache {

namespace {

namespace fs = std::filesystem;

// A file that starts with other bytes is ignored, so these must change whenever the layout below
// does, or old files would be misread.
constexpr char kMagic[8] = {'Z', 'B', 'P', 'I', 'C', 'T', '0', '1'};
constexpr const char* kSuffix = ".px";
constexpr int kMaxSide = 16384;

// Written and read as it lies in memory, 40 bytes without padding, followed by the path and then
// the rows of pixels.
struct Header {
    char magic[8];
    std::uint32_t width, height, format, pathBytes;
    std::uint64_t sourceBytes;
    std::int64_t sourceTime;
};

// What the picture on disk must have been made from.
struct Source {
    std::string path;
    std::uint64_t bytes = 0;
    // Raw ticks of the file clock, compared only for equality.
    std::int64_t time = 0;
    // Stays false when the size or the time cannot be read; such a picture is neither looked up
    // nor stored.
    bool ok = false;
};

Source source(const std::string& path) {
    Source s;
    s.path = path;
    std::error_code ec;
    s.bytes = fs::file_size(path, ec);
    if (ec) return s;
    auto time = fs::last_write_time(path, ec);
    if (ec) return s;
    s.time = static_cast<std::int64_t>(time.time_since_epoch().count());
    s.ok = true;
    return s;
}

std::string fileName(const PictureLoader::Key& key) {
    // FNV-1a of the path and the size: the header still names the path, so a clash only misses.
    std::uint64_t h = 1469598103934665603ull;
    // The key ("a.svg", 64, 32) is hashed as "a.svg|64x32", so each size of a picture has a file
    // of its own.
    std::string text = std::get<0>(key) + "|" + std::to_string(std::get<1>(key)) + "x" + std::to_string(std::get<2>(key));
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return std::string(name) + kSuffix;
}

// The file format assumes four bytes a pixel, and read() accepts no side above kMaxSide.
bool storable(const SDL_Surface* s) {
    return s && s->format && s->format->BytesPerPixel == 4 && s->w > 0 && s->h > 0 && s->w <= kMaxSide &&
           s->h <= kMaxSide;
}

// Returns a new surface, or null at the first thing that does not match. The header and the length
// are checked before the surface is allocated, so a damaged file costs little.
SDL_Surface* read(const fs::path& file, const PictureLoader::Key& key, const Source& from) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return nullptr;
    const auto [path, w, ht] = key;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.width != static_cast<std::uint32_t>(w) ||
        h.height != static_cast<std::uint32_t>(ht) || h.pathBytes != path.size() || h.sourceBytes != from.bytes ||
        h.sourceTime != from.time || w <= 0 || ht <= 0 || w > kMaxSide || ht > kMaxSide)
        return nullptr;
    if (h.format != SDL_PIXELFORMAT_ARGB8888 && h.format != SDL_PIXELFORMAT_ABGR8888) return nullptr;
    // Two paths may hash to the same file name; comparing the stored path keeps one from getting
    // the other's picture.
    std::string named(path.size(), '\0');
    if (!in.read(named.data(), static_cast<std::streamsize>(named.size())) || named != path) return nullptr;
    std::error_code ec;
    // The length must match exactly, which rules out a file cut short. A 10 x 10 picture with a
    // path of 20 bytes takes 40 + 20 + 400 = 460 bytes. The cast keeps the product from
    // overflowing an int.
    const std::uintmax_t expected = sizeof h + path.size() + static_cast<std::uintmax_t>(w) * ht * 4;
    if (fs::file_size(file, ec) != expected || ec) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, ht, 32, h.format);
    if (!s) return nullptr;
    // Read row by row, because a surface's pitch may be wider than its w * 4 bytes of pixels.
    for (int y = 0; y < ht; ++y)
        if (!in.read(static_cast<char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                     static_cast<std::streamsize>(w) * 4)) {
            SDL_FreeSurface(s);
            return nullptr;
        }
    return s;
}

void write(const fs::path& file, const PictureLoader::Key& key, const Source& from, const SDL_Surface* s) {
    const std::string& path = std::get<0>(key);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    // The surface's real size, not the key's: if they differ, read() will treat the file as a
    // miss.
    h.width = static_cast<std::uint32_t>(s->w);
    h.height = static_cast<std::uint32_t>(s->h);
    h.format = s->format->format;
    h.pathBytes = static_cast<std::uint32_t>(path.size());
    h.sourceBytes = from.bytes;
    h.sourceTime = from.time;
    fs::path temporary = file;
    // Written beside the target and renamed at the end, so that a write broken off halfway never
    // leaves a partial file under the final name.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(path.data(), static_cast<std::streamsize>(path.size()));
        for (int y = 0; y < s->h; ++y)
            out.write(static_cast<const char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                      static_cast<std::streamsize>(s->w) * 4);
        // A stream stays failed after its first error, so this one test covers all the writes
        // above.
        if (!out.flush()) {
            out.close();
            std::error_code ec;
            fs::remove(temporary, ec);
            return;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
}

}  // namespace

std::vector<SDL_Surface*> load(const std::string& folder, const std::vector<PictureLoader::Key>& keys) {
    std::vector<SDL_Surface*> out(keys.size(), nullptr);
    if (folder.empty()) return out;
    for (size_t i = 0; i < keys.size(); ++i) {
        const PictureLoader::Key& key = keys[i];
        if (std::get<1>(key) <= 0 || std::get<2>(key) <= 0) continue;  // only pictures made at a size
        Source from = source(std::get<0>(key));
        if (from.ok) out[i] = read(fs::path(folder) / fileName(key), key, from);
    }
    return out;
}

void save(const std::string& folder, const std::vector<PictureLoader::Key>& keys,
          const std::vector<SDL_Surface*>& surfaces) {
    if (folder.empty()) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return;
    std::set<std::string> wanted;
    for (size_t i = 0; i < keys.size() && i < surfaces.size(); ++i) {
        const PictureLoader::Key& key = keys[i];
        if (std::get<1>(key) <= 0 || std::get<2>(key) <= 0) continue;
        std::string name = fileName(key);
        // Noted before the surface is looked at: a null surface must still protect the copy
        // already in the folder from the removal below.
        wanted.insert(name);
        fs::path file = fs::path(folder) / name;
        if (!storable(surfaces[i])) continue;  // null: the folder's copy is sound already
        Source from = source(std::get<0>(key));
        if (from.ok) write(file, key, from, surfaces[i]);
    }
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // Only names with the cache's own endings are touched. A leftover ".px.tmp" is never in
        // `wanted`, so it goes too.
        bool ours = name.size() > 3 && (name.ends_with(kSuffix) || name.ends_with(std::string(kSuffix) + ".tmp"));
        if (ours && !wanted.count(name)) fs::remove(entry.path(), ec);
    }
}

std::vector<SDL_Surface*> rasteriseKeeping(const std::string& folder, const std::vector<PictureLoader::Key>& keys) {
    std::vector<SDL_Surface*> surfaces = load(folder, keys);
    // With B alone in the folder, keys A, B, C give missing = {A, C} and toWrite = {A, null, C}.
    // `m` walks through `made`, which is in the order of `missing`.
    std::vector<PictureLoader::Key> missing;
    for (size_t i = 0; i < keys.size(); ++i)
        if (!surfaces[i]) missing.push_back(keys[i]);
    std::vector<SDL_Surface*> made = PictureLoader::rasteriseAll(missing);
    std::vector<SDL_Surface*> toWrite(keys.size(), nullptr);
    for (size_t i = 0, m = 0; i < keys.size(); ++i)
        if (!surfaces[i]) surfaces[i] = toWrite[i] = made[m++];
    save(folder, keys, toWrite);
    return surfaces;
}

}  // namespace zb::picturecache
