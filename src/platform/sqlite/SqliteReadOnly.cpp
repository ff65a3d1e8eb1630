/*
 * Opens a store file as a read-only SQLite connection, which the caller must close, and reports
 * each failure as null plus a text.
 */
#include "platform/sqlite/SqliteReadOnly.hpp"

#include <sqlite3.h>

#include <filesystem>

namespace zb::sqliteread {

sqlite3* open(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "there is no store at " + path;
        return nullptr;
    }
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READONLY;
#ifdef SQLITE_OPEN_NOFOLLOW
    flags |= SQLITE_OPEN_NOFOLLOW;
#endif
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = std::string("cannot open ") + path + ": " + (db ? sqlite3_errmsg(db) : "no memory");
        // The message is copied first because it belongs to the handle; closing a null handle does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

}  // namespace zb::sqliteread
