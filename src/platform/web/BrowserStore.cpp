#include "platform/web/BrowserStore.hpp"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstring>

namespace zb::web {

namespace {

// The page has one store and one thread, so this state is process-wide by nature.
struct StoreState {
    std::function<void()> ready;
    std::function<void()> released;
    bool lasting = false;   // the folder was read from IndexedDB and goes back there
    bool guest = false;     // another tab holds the progress: this one never writes it
    bool fleeting = false;  // a private window: what is stored goes with the window
    bool failing = false;   // the last copy failed
    bool changed = false;   // written since the last flush began
    int flushing = 0;       // copies to IndexedDB under way
    double retryAt = 0;     // after a failed copy (storage full or refused), not before this
};
StoreState& state() {
    static StoreState s;
    return s;
}

// A thin SQLite file system that forwards to the default one and notes every change.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs watchingVfs;

struct WatchedFile {
    sqlite3_file base;
    sqlite3_file* real;  // follows this struct in the same allocation
};

sqlite3_file* realOf(sqlite3_file* f) {
    return reinterpret_cast<WatchedFile*>(f)->real;
}

int xClose(sqlite3_file* f) {
    sqlite3_file* r = realOf(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    return realOf(f)->pMethods->xRead(realOf(f), buf, n, at);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    state().changed = true;
    return realOf(f)->pMethods->xWrite(realOf(f), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    state().changed = true;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int xLock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Version 1 methods only: no shared memory and no memory mapping, which the page lacks; SQLite
// then keeps the WAL index on the heap (exclusive locking mode).
sqlite3_io_methods makeWatchedMethods() {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = xWrite;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    return m;
}
const sqlite3_io_methods watchedMethods = makeWatchedMethods();

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* w = reinterpret_cast<WatchedFile*>(f);
    w->real = reinterpret_cast<sqlite3_file*>(w + 1);
    w->base.pMethods = nullptr;
    int rc = realVfs->xOpen(realVfs, name, w->real, flags, outFlags);
    if (w->real->pMethods) w->base.pMethods = &watchedMethods;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    state().changed = true;
    return realVfs->xDelete(realVfs, name, syncDir);
}

}  // namespace

std::string storeFolder() {
    return "/zbirko";
}

extern "C" EMSCRIPTEN_KEEPALIVE void zbirko_store_loaded(int lasting, int guest, int fleeting) {
    state().lasting = lasting != 0;
    state().guest = guest != 0;
    state().fleeting = fleeting != 0;
    auto ready = std::move(state().ready);
    if (ready) ready();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zbirko_store_flushed(int failed) {
    StoreState& s = state();
    if (s.flushing > 0) --s.flushing;
    s.failing = failed != 0;
    if (s.guest) {
        // The last copy before another tab takes the progress over.
        s.changed = false;
        if (s.flushing > 0) return;
        auto released = std::move(s.released);
        if (released) released();
        return;
    }
    if (!failed) return;
    // Keep the changes marked and try again in a few seconds, not on every frame.
    s.changed = true;
    s.retryAt = emscripten_get_now() + 5000.0;
}

void loadStore(std::function<void()> ready) {
    state().ready = std::move(ready);
    // clang-format off
    // Without IndexedDB (some private windows, blocked site data) the folder stays in memory;
    // after a failed read it is never written back, so what the browser kept is not replaced
    // by a fresh start.
    EM_ASM({
        var folder = UTF8ToString($0);
        var guest = Module.zbirkoGuest ? 1 : 0;
        var fleeting = Module.zbirkoPrivate ? 1 : 0;
        try { FS.mkdir(folder); } catch (e) {}
        var idb = null;
        try { idb = typeof indexedDB !== "undefined" ? indexedDB : null; } catch (e) {}
        if (!idb) {
            console.warn("zbirko: no IndexedDB, progress is kept for this visit only");
            _zbirko_store_loaded(0, guest, fleeting);
            return;
        }
        try {
            FS.mount(IDBFS, {}, folder);
        } catch (e) {
            console.warn("zbirko: no persistent storage, progress is kept for this visit only: " + e);
            _zbirko_store_loaded(0, guest, fleeting);
            return;
        }
        FS.syncfs(true, function(err) {
            if (err) console.warn("zbirko: cannot read the stored progress, it is kept for this visit only: " + err);
            _zbirko_store_loaded(err ? 0 : 1, guest, fleeting);
        });
    }, storeFolder().c_str());
    // clang-format on
}

void watchStoreWrites() {
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    if (!realVfs) return;
    std::memcpy(&watchingVfs, realVfs, sizeof watchingVfs);
    watchingVfs.iVersion = 1;
    watchingVfs.zName = "zbirko-watch";
    watchingVfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + realVfs->szOsFile;
    watchingVfs.xOpen = xOpen;
    watchingVfs.xDelete = xDelete;
    sqlite3_vfs_register(&watchingVfs, 1);
}

void flushStore() {
    StoreState& s = state();
    if (!s.lasting || s.guest) {
        s.changed = false;
        return;
    }
    if (!s.changed || s.flushing || emscripten_get_now() < s.retryAt) return;
    s.changed = false;
    ++s.flushing;
    // clang-format off
    EM_ASM({
        FS.syncfs(false, function(err) {
            if (err) console.error("zbirko: cannot store the progress: " + err);
            _zbirko_store_flushed(err ? 1 : 0);
        });
    });
    // clang-format on
}

bool storeKeepsProgress() {
    const StoreState& s = state();
    return s.lasting && !s.guest && !s.failing && !s.fleeting;
}

bool storeIsGuest() {
    return state().guest;
}

void releaseStore(std::function<void()> done) {
    StoreState& s = state();
    bool copy = s.lasting && !s.guest;
    s.guest = true;
    s.released = std::move(done);
    if (!copy) {
        ++s.flushing;
        zbirko_store_flushed(0);
        return;
    }
    // A copy under way finishes first: IndexedDB runs transactions in order.
    ++s.flushing;
    // clang-format off
    EM_ASM({
        FS.syncfs(false, function(err) {
            if (err) console.error("zbirko: cannot store the progress: " + err);
            _zbirko_store_flushed(err ? 1 : 0);
        });
    });
    // clang-format on
}

bool storeFlushPending() {
    return state().changed || state().flushing > 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int zbirko_store_pending() {
    return storeFlushPending() ? 1 : 0;
}

}  // namespace zb::web
