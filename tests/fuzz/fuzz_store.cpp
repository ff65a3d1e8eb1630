// The durable store opened on any database and journal bytes (and an identity file): it must
// open or fall back without a crash, and keep working in memory whatever it found.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/Log.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace {
namespace fs = std::filesystem;

void put(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const fs::path& dir() {
    static fs::path d = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = base / ("zbirko-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return d;
}
}  // namespace

// Input: [2 bytes: database length][database][2 bytes: journal length][journal][identity].
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto take = [&](size_t& at) -> std::pair<const uint8_t*, size_t> {
        if (at + 2 > size) return {data + size, 0};
        size_t n = (size_t(data[at]) << 8 | data[at + 1]) * 4;
        at += 2;
        n = std::min(n, size - at);
        auto part = std::make_pair(data + at, n);
        at += n;
        return part;
    };
    size_t at = 0;
    auto [db, dbSize] = take(at);
    auto [wal, walSize] = take(at);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir(), ec)) fs::remove_all(e.path(), ec);
    fs::path path = dir() / "prefs.db";
    put(path, db, dbSize);
    if (walSize) put(dir() / "prefs.db-wal", wal, walSize);
    if (at < size) put(dir() / "prefs.db.id", data + at, size - at);

    zb::Log log;
    log.setEcho(false);
    bool kept = false;
    {
        zb::SqlitePreferenceStore store(path.string(), log);
        store.setInt("TrenutniNivo", 5);
        store.setString("jezik", "Srpski");
        store.commitFrame();
        if (store.getInt("TrenutniNivo") != 5 || store.getString("jezik") != "Srpski") std::abort();
        store.save();
        kept = store.durable() && store.savingWorks();
    }
    // Whatever was found, what a working store saved is there at the next launch.
    zb::SqlitePreferenceStore again(path.string(), log);
    if (kept && again.getInt("TrenutniNivo") != 5) std::abort();
    return 0;
}
