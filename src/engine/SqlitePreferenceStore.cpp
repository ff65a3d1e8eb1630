/*
 * Serves reads from an in-memory cache and writes changes to an SQLite table in batches. Setters
 * update the cache at once and note the key in dirty_; commitFrame then writes the noted keys in
 * one transaction. Opening checks the file and fills the cache, and any failure there leads to a
 * second attempt with the old file renamed. When no database is open, the cache alone carries the
 * values.
 */
#include "engine/SqlitePreferenceStore.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/Log.hpp"

namespace zb {

namespace {

// Finalizes the statement on every way out of a scope. A failed prepare leaves stmt null, which
// the bool test reports and sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path, Log& log)
    : path_(path), log_(log) {
    if (open()) return;
    // The message is copied into a std::string here, before moveAside closes the connection that
    // owns it.
    moveAside(db_ ? sqlite3_errmsg(db_) : "cannot open");
    close();
    if (open()) return;
    log_.error("preference store: cannot create " + path_ + "; changes will not be kept");
    // Leaves db_ null, so durable() is false and commitFrame returns early.
    close();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (db_) save();
    close();
}

bool SqlitePreferenceStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    log_.error(std::string("preference store: ") + (err ? err : "error") + " in " + sql);
    sqlite3_free(err);
    return false;
}

bool SqlitePreferenceStore::open() {
    // SQLite usually sets db_ even when opening fails, so the caller can still read the error and
    // must close it.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return false;
    // Waits up to 2000 ms for a lock held by another connection before giving up.
    sqlite3_busy_timeout(db_, 2000);
    // WAL keeps the file consistent through a kill at any instant; FULL makes each frame's
    // commit durable through a power loss as well (commits are rare: only frames with changes).
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL")) return false;
    if (!exec("CREATE TABLE IF NOT EXISTS prefs ("
              " key TEXT PRIMARY KEY NOT NULL,"
              " int_value INTEGER,"
              " text_value TEXT) WITHOUT ROWID"))
        return false;
    {
        // quick_check answers with the single row "ok" for a sound file; any other first row
        // counts as damage. The scope ends the statement before loading starts.
        Statement check(db_, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.stmt) != SQLITE_ROW) return false;
        auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!result || std::string(result) != "ok") return false;
    }
    return loadAll();
}

bool SqlitePreferenceStore::loadAll() {
    Statement select(db_, "SELECT key, int_value, text_value FROM prefs");
    if (!select) return false;
    cache_.clear();
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        if (!key) continue;
        // The column that holds a value tells the kind: an integer in int_value makes an int,
        // anything else is read as text.
        if (sqlite3_column_type(select.stmt, 1) == SQLITE_INTEGER) {
            cache_.setInt(key, static_cast<int>(sqlite3_column_int64(select.stmt, 1)));
        } else {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
            // The byte count keeps text that contains zero bytes whole.
            int bytes = sqlite3_column_bytes(select.stmt, 2);
            cache_.setString(key, text ? std::string(text, static_cast<size_t>(bytes)) : "");
        }
    }
    // The loop also ends on a read error; only SQLITE_DONE means that every row was seen.
    return rc == SQLITE_DONE;
}

void SqlitePreferenceStore::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePreferenceStore::moveAside(const std::string& reason) {
    // The connection must let go of the files before they are renamed.
    close();
    namespace fs = std::filesystem;
    std::string aside = path_ + ".damaged-" + timestamp();
    std::error_code ec;
    fs::rename(path_, aside, ec);
    // The side files go along, because a leftover -wal belongs to the old database and not to the
    // fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, aside + suffix, ignored);
    }
    if (ec)
        log_.error("preference store damaged (" + reason + "); cannot move it aside: " +
                   ec.message());
    else
        log_.error("preference store damaged (" + reason + "); moved aside to " + aside +
                   ", starting fresh");
}

void SqlitePreferenceStore::setInt(const std::string& key, int value) {
    cache_.setInt(key, value);
    // Only the last change per key is kept: three writes to one key in a frame become one row.
    dirty_[key] = MemoryPreferenceStore::Entry(value);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    cache_.setString(key, value);
    dirty_[key] = MemoryPreferenceStore::Entry(value);
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
    cache_.deleteKey(key);
    // The deletion is recorded rather than dropped from dirty_, since the row may already be on
    // disk.
    dirty_[key] = std::nullopt;
}

void SqlitePreferenceStore::commitFrame() {
    if (dirty_.empty() || !db_) return;
    // Takes the write lock up front. On failure dirty_ is untouched, so the changes wait for the
    // next call.
    if (!exec("BEGIN IMMEDIATE")) return;
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?, ?, ?)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?");
    bool ok = upsert && remove;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* stmt = it->second ? upsert.stmt : remove.stmt;
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it->second) {
            // Exactly one value column is filled and the other is null, which is how loadAll tells
            // the kinds apart.
            if (auto* i = std::get_if<int>(&*it->second)) {
                sqlite3_bind_int64(stmt, 2, *i);
                sqlite3_bind_null(stmt, 3);
            } else {
                const auto& s = std::get<std::string>(*it->second);
                sqlite3_bind_null(stmt, 2);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (ok && exec("COMMIT")) {
        // Forgotten only after the commit succeeded.
        dirty_.clear();
        return;
    }
    // Keep the changes pending; the next frame tries again.
    log_.error(std::string("preference store: commit failed: ") + sqlite3_errmsg(db_));
    // Comes after the log line, as another call on the connection replaces its error message. It
    // ends the transaction so that the next BEGIN can work.
    exec("ROLLBACK");
}

void SqlitePreferenceStore::save() {
    commitFrame();
    // Copies the log into the main file and cuts the log to zero length.
    if (db_) exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace zb
