/*
 * Keeps rasterised pictures as raw pixel files in a folder, so a later request can read them back
 * instead of drawing them again. A key of source path, width and height gives the file name, and a
 * header ties the copy to the source's size and modification time. Loads go through readInto(),
 * which treats a mismatch as a miss; stores go through write(), which replaces the file in one
 * call. save() and prune() also delete copies. A plan is a separate text file listing pictures
 * with sizes relative to the screen height, so it can serve another resolution.
 */
#include "platform/sdl/PictureDiskCache.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <set>

#include "engine/DataFile.hpp"

namespace zb::picturecache {

namespace {

namespace fs = std::filesystem;

// Compared byte for byte by readInto(); changing the header or pixel layout calls for a new value
// here, so that copies in the old layout count as misses.
constexpr char kMagic[8] = {'Z', 'B', 'P', 'I', 'C', 'T', '0', '2'};
constexpr const char* kSuffix = ".px";
// Bounds both sides when storing and when reading, so a copy holds at most 16384 * 16384 * 4
// bytes, which is 1 GiB.
constexpr int kMaxSide = 16384;

// Written and read as raw memory, in the machine's own byte order. The fields add up to 48 bytes
// without padding; the path follows directly, then the pixel rows.
struct Header {
    char magic[8];
    std::uint32_t width, height, format, pathBytes;
    std::uint64_t sourceBytes;
    std::int64_t sourceTime;
    std::uint64_t pixelSum;  // of the pixels as written: a damaged copy is made again
};

// A fast sum over the pixel rows, eight bytes at a time: it tells a sound copy from a damaged
// one, not an attacker's (the folder is the player's own).
struct PixelSum {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    // The result depends on how the data is split into calls, since each call starts a new run of
    // eight-byte words. A row 3 pixels wide is 12 bytes: one word, then four single bytes. Writer
    // and reader must therefore both add one row per call.
    void add(const unsigned char* p, size_t n) {
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            h = (h ^ w) * 0x100000001B3ull;
            h ^= h >> 29;
        }
        for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
    }
};

// read() may deliver less than asked, so this loops until n bytes have arrived. End of file before
// that counts as failure, just like an error.
bool readFully(int fd, void* to, size_t n) {
    auto* p = static_cast<char*>(to);
    while (n > 0) {
        ssize_t got = ::read(fd, p, n);
        if (got <= 0) return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

// What the picture on disk must have been made from.
struct Source {
    std::string path;
    std::uint64_t bytes = 0;
    std::int64_t time = 0;
    bool ok = false;
};

// ok is set only when both size and time could be read. The time is a raw tick count of the file
// clock, good for testing equality and not for showing as a date.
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

// The name is 16 hex digits plus the suffix, and the hashed text looks like "a.svg|64x32". Each
// size of a picture thus has a file of its own.
std::string fileName(const PictureLoader::Key& key) {
    // FNV-1a of the path and the size: the header still names the path, so a clash only misses.
    std::uint64_t h = 1469598103934665603ull;
    std::string text = std::get<0>(key) + "|" + std::to_string(std::get<1>(key)) + "x" + std::to_string(std::get<2>(key));
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return std::string(name) + kSuffix;
}

// The row arithmetic here assumes four bytes per pixel. write() does not check this itself, so its
// callers ask here first.
bool storable(const SDL_Surface* s) {
    return s && s->format && s->format->BytesPerPixel == 4 && s->w > 0 && s->h > 0 && s->w <= kMaxSide &&
           s->h <= kMaxSide;
}

// Reads a sound copy's pixels into what `into(w, h, format, pitch)` gives (null: give up);
// false when there is no sound copy, and then what was given holds nothing of use.
bool readInto(const fs::path& file, const PictureLoader::Key& key, const Source& from, const PixelsFor& into) {
    std::string why;
    int fd = DataFile::open(file.string(), O_RDONLY, why);
    if (fd < 0) return false;
    // Closes the descriptor on each of the many early returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    Header h{};
    if (!readFully(fd, &h, sizeof h)) return false;
    const auto [path, keyW, ht] = key;
    // A key of width 0 (a picture in its own proportions) takes the width the copy was made at.
    const int w = keyW == 0 && h.width > 0 && h.width <= static_cast<std::uint32_t>(kMaxSide) ? static_cast<int>(h.width) : keyW;
    // Checked before the caller is asked for memory, so a damaged header cannot request an absurd
    // size. A zero-width key whose header width is out of range keeps w at 0 and fails here too.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.width != static_cast<std::uint32_t>(w) ||
        h.height != static_cast<std::uint32_t>(ht) || h.pathBytes != path.size() || h.sourceBytes != from.bytes ||
        h.sourceTime != from.time || w <= 0 || ht <= 0 || w > kMaxSide || ht > kMaxSide)
        return false;
    if (h.format != SDL_PIXELFORMAT_ARGB8888 && h.format != SDL_PIXELFORMAT_ABGR8888) return false;
    // Settles a hash clash: two paths of equal length could share a file name, but the full path
    // stored in the copy tells them apart.
    std::string named(path.size(), '\0');
    if (!readFully(fd, named.data(), named.size()) || named != path) return false;
    std::error_code ec;
    // The length must match exactly, so a truncated copy is refused before memory is requested. A
    // 20-byte path and a 100 x 50 picture make 48 + 20 + 20000 = 20068 bytes.
    const std::uintmax_t expected = sizeof h + path.size() + static_cast<std::uintmax_t>(w) * ht * 4;
    if (fs::file_size(file, ec) != expected || ec) return false;
    int pitch = 0;
    auto* pixels = static_cast<unsigned char*>(into(w, ht, h.format, pitch));
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    // The target may have longer rows than needed, but not shorter ones, or a row would run into
    // the next.
    if (!pixels || pitch < static_cast<int>(rowBytes)) return false;
    PixelSum sum;
    // Rows without padding are read in one go: a screen-sized picture comes back in a few ms.
    const int together = pitch == static_cast<int>(rowBytes) ? ht : 1;
    // With w = 100, ht = 50 and a pitch of 400, one read takes all 20000 bytes; with a pitch of
    // 416 there are 50 reads of 400 bytes, leaving the padding untouched.
    for (int y = 0; y < ht; y += together) {
        unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        if (!readFully(fd, row, rowBytes * together)) return false;
        for (int r = 0; r < together; ++r) sum.add(row + r * rowBytes, rowBytes);  // row by row, as written
    }
    // Known only after the pixels are in the caller's memory, which is why a false result can
    // leave that memory partly or wholly overwritten.
    return sum.h == h.pixelSum;
}

// The surface is created inside the callback, once the header has passed, and freed again if the
// pixels then fail. A non-null result belongs to the caller.
SDL_Surface* read(const fs::path& file, const PictureLoader::Key& key, const Source& from) {
    SDL_Surface* s = nullptr;
    bool ok = readInto(file, key, from, [&](int w, int h, unsigned format, int& pitch) -> void* {
        s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        pitch = s ? s->pitch : 0;
        return s ? s->pixels : nullptr;
    });
    if (!ok && s) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

bool write(const fs::path& file, const PictureLoader::Key& key, const Source& from, const SDL_Surface* s) {
    const std::string& path = std::get<0>(key);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = static_cast<std::uint32_t>(s->w);
    h.height = static_cast<std::uint32_t>(s->h);
    h.format = s->format->format;
    h.pathBytes = static_cast<std::uint32_t>(path.size());
    h.sourceBytes = from.bytes;
    h.sourceTime = from.time;
    // These are views, not copies: the header, the key's path and the surface's pixels must stay
    // alive and in place until replace() returns.
    std::vector<std::string_view> parts{{reinterpret_cast<const char*>(&h), sizeof h}, path};
    PixelSum sum;
    for (int y = 0; y < s->h; ++y) {
        const char* row = static_cast<const char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        // Only the visible part of a row is stored, without pitch padding, which is what the
        // reader's length check and row sums expect.
        parts.emplace_back(row, static_cast<size_t>(s->w) * 4);
        sum.add(reinterpret_cast<const unsigned char*>(row), parts.back().size());
    }
    h.pixelSum = sum.h;  // the header's view sees it: nothing is written before replace()
    std::string why;
    return DataFile::replace(file.string(), parts, why);  // a copy not written is only made again
}

}  // namespace

// The result has one slot per key, in the same order, with null for a miss. Keys of width 0 are
// skipped here, while loadOne() and loadInto() accept them.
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

bool loadInto(const std::string& folder, const PictureLoader::Key& key, const PixelsFor& into) {
    if (folder.empty() || std::get<1>(key) < 0 || std::get<2>(key) <= 0) return false;
    Source from = source(std::get<0>(key));
    return from.ok && readInto(fs::path(folder) / fileName(key), key, from, into);
}

SDL_Surface* loadOne(const std::string& folder, const PictureLoader::Key& key) {
    if (folder.empty() || std::get<1>(key) < 0 || std::get<2>(key) <= 0) return nullptr;
    Source from = source(std::get<0>(key));
    return from.ok ? read(fs::path(folder) / fileName(key), key, from) : nullptr;
}

// A key of width 0 is filed under that 0, while the header records the surface's real width, which
// a later load takes over. Unlike save(), this leaves the folder's other copies alone.
bool saveOne(const std::string& folder, const PictureLoader::Key& key, const SDL_Surface* surface) {
    if (folder.empty() || std::get<1>(key) < 0 || std::get<2>(key) <= 0 || !storable(surface)) return false;
    Source from = source(std::get<0>(key));
    if (!from.ok) return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return !ec && write(fs::path(folder) / fileName(key), key, from, surface);
}

// Deletes by last write time, oldest first, until the total fits. With copies of 50, 30 and 40 MB
// from old to new and 80 MB to keep, removing the first leaves 70 and the loop stops.
void prune(const std::string& folder, std::uintmax_t keepBytes) {
    struct Copy {
        fs::file_time_type time;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Copy> copies;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || !(name.ends_with(kSuffix) || name.ends_with(std::string(kSuffix) + ".tmp")))
            continue;
        Copy c{entry.last_write_time(ec), entry.file_size(ec), entry.path()};
        if (ec) continue;
        total += c.bytes;
        copies.push_back(std::move(c));
    }
    if (total <= keepBytes) return;
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.time < b.time; });
    for (const Copy& c : copies) {
        if (total <= keepBytes) break;
        // A copy that could not be removed still counts, so the loop goes on to the next newer
        // one.
        if (fs::remove(c.path, ec)) total -= c.bytes;
    }
}

// Makes the folder match `keys`: copies of other pictures or sizes are deleted, including those
// saveOne() put there. An empty key list clears out the copies.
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
        // Noted before the surface is looked at, so a null surface still protects its existing
        // file from the sweep below.
        wanted.insert(name);
        fs::path file = fs::path(folder) / name;
        if (!storable(surfaces[i])) continue;  // null: the folder's copy is sound already
        Source from = source(std::get<0>(key));
        if (from.ok) write(file, key, from, surfaces[i]);
    }
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        bool ours = name.size() > 3 && (name.ends_with(kSuffix) || name.ends_with(std::string(kSuffix) + ".tmp"));
        if (ours && !wanted.count(name)) fs::remove(entry.path(), ec);
    }
}

namespace {

constexpr size_t kMaxPlanBytes = 64 * 1024;
// Counts accepted keys, not lines read; skipped lines do not use it up.
constexpr size_t kMaxPlanLines = 512;

}  // namespace

void savePlan(const std::string& file, const std::string& resourceRoot, int screenHeight,
              const std::vector<PictureLoader::Key>& keys) {
    if (screenHeight <= 0) return;
    std::string root = fs::path(resourceRoot).lexically_normal().string();
    // The closing slash makes the prefix test respect folder names: root "/res" must not match
    // "/resources/a.svg".
    if (!root.empty() && root.back() != '/') root += '/';
    std::string text;
    for (const auto& [path, w, h] : keys) {
        if (w <= 0 || h <= 0 || path.compare(0, root.size(), root) != 0) continue;
        char size[64];
        // Sizes become fractions of the screen height: 540 pixels at 1080 is written as 0.500000
        // and gives 360 at 720. Six decimals are fine enough for rounding to restore the same size
        // at the same height.
        std::snprintf(size, sizeof size, "\t%.6f\t%.6f\n", static_cast<double>(w) / screenHeight,
                      static_cast<double>(h) / screenHeight);
        std::string line = path.substr(root.size()) + size;
        // Stops at the limit loadPlan() reads with, so the plan stays loadable; earlier keys take
        // precedence over later ones.
        if (text.size() + line.size() > kMaxPlanBytes) break;
        text += line;
    }
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    std::string why;
    DataFile::replace(file, {text}, why);  // a plan not written only costs the next launch time
}

std::vector<PictureLoader::Key> loadPlan(const std::string& file, const std::string& resourceRoot,
                                         int screenHeight) {
    std::vector<PictureLoader::Key> keys;
    std::string text, why;
    if (screenHeight <= 0 || DataFile::read(file, kMaxPlanBytes, text, why) != DataFile::Read::Whole) return keys;
    fs::path root = fs::path(resourceRoot).lexically_normal();
    for (size_t start = 0; start < text.size() && keys.size() < kMaxPlanLines;) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // a line cut short is no line
        std::string line = text.substr(start, end - start);
        start = end + 1;
        size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        std::string relative = line.substr(0, a);
        double fw = std::strtod(line.c_str() + a + 1, nullptr), fh = std::strtod(line.c_str() + b + 1, nullptr);
        // Normalising comes first so that inner steps upward surface at the front: "a/../../x.svg"
        // becomes "../x.svg" and is refused below.
        fs::path rel = fs::path(relative).lexically_normal();
        bool inside = !relative.empty() && rel.is_relative() && *rel.begin() != "..";
        bool svg = rel.extension() == ".svg";
        // Written as negated ranges so that NaN, which fails both comparisons, is refused as well.
        // The upper bound also keeps the rounded product small.
        if (!inside || !svg || !(fw > 0 && fw <= 8) || !(fh > 0 && fh <= 8)) continue;
        int w = static_cast<int>(std::lround(fw * screenHeight)), h = static_cast<int>(std::lround(fh * screenHeight));
        // A tiny fraction can round to nothing: 0.0001 at height 1080 is 0.108, hence 0 pixels.
        if (w < 1 || h < 1 || w > PictureLoader::kMaxSide || h > PictureLoader::kMaxSide) continue;
        keys.emplace_back((root / rel).string(), w, h);
    }
    return keys;
}

// Loads what the folder has, rasterises the rest and stores it. The folder ends up holding this
// key list alone, because save() sweeps out other copies.
std::vector<SDL_Surface*> rasteriseKeeping(const std::string& folder, const std::vector<PictureLoader::Key>& keys) {
    std::vector<SDL_Surface*> surfaces = load(folder, keys);
    std::vector<PictureLoader::Key> missing;
    for (size_t i = 0; i < keys.size(); ++i)
        if (!surfaces[i]) missing.push_back(keys[i]);
    std::vector<SDL_Surface*> made = PictureLoader::rasteriseAll(missing);
    std::vector<SDL_Surface*> toWrite(keys.size(), nullptr);
    // m advances only on misses, which relies on rasteriseAll() answering in the order of
    // `missing`. If B of A, B, C was loaded, made[0] goes to slot 0 and made[1] to slot 2.
    for (size_t i = 0, m = 0; i < keys.size(); ++i)
        if (!surfaces[i]) surfaces[i] = toWrite[i] = made[m++];
    // Loaded pictures are null in toWrite, so their files are kept without being rewritten. The
    // pointers in it are shared with the returned list, so they must not be freed here.
    save(folder, keys, toWrite);
    return surfaces;
}

}  // namespace zb::picturecache
