#include "platform/sqlite/SqlitePreferenceStore.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/DataFile.hpp"
#include "engine/Log.hpp"
#include "platform/sqlite/SqliteReadOnly.hpp"

namespace zb {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs ( key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT) "
    "WITHOUT ROWID";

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

std::string withoutSpaces(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Reads the first `n` bytes of a file; empty when the file is shorter, missing or not a
// regular file (a FIFO planted there must not stop the launch).
std::string head(const std::string& path, size_t n) {
    std::string bytes, why;
    DataFile::read(path, n, bytes, why);
    if (bytes.size() != n) return {};
    return bytes;
}

// SQLite opens the files by name: it must refuse a link, as our own opens do.
#ifdef SQLITE_OPEN_NOFOLLOW
constexpr int kNoFollow = SQLITE_OPEN_NOFOLLOW;
#else
constexpr int kNoFollow = 0;
#endif

// The parts of the main file and of its journal that tie the two together: the store's random
// id and the launch counter live in the database header (application_id, user_version), the
// journal's checkpoint count and salts change whenever it starts afresh.
struct Fingerprint {
    uint32_t id = 0, epoch = 0;
    bool journal = false;
    uint32_t ckpt = 0, salt1 = 0, salt2 = 0;
};

Fingerprint fingerprint(const std::string& path) {
    Fingerprint f;
    std::string db = head(path, 100);
    if (!db.empty()) {
        auto* p = reinterpret_cast<const unsigned char*>(db.data());
        f.epoch = be32(p + 60);
        f.id = be32(p + 68);
    }
    std::string wal = head(path + "-wal", 32);
    if (!wal.empty()) {
        auto* p = reinterpret_cast<const unsigned char*>(wal.data());
        uint32_t magic = be32(p);
        if (magic == 0x377f0682 || magic == 0x377f0683) {
            f.journal = true;
            f.ckpt = be32(p + 12);
            f.salt1 = be32(p + 16);
            f.salt2 = be32(p + 20);
        }
    }
    return f;
}

// "fresh": no journal yet this launch; the first one the store starts is its own.
std::string identityText(const Fingerprint& f) {
    std::ostringstream out;
    out << "zbirko-store 1 " << f.id << ' ' << f.epoch << ' ';
    if (f.journal)
        out << f.ckpt << ' ' << f.salt1 << ' ' << f.salt2;
    else
        out << "fresh";
    out << '\n';
    return out.str();
}

// Why a journal does not belong to the store, or "" when it does.
std::string foreignJournal(const std::string& recorded, const Fingerprint& now) {
    std::istringstream in(recorded);
    std::string magic, version, journal;
    uint32_t id = 0, epoch = 0;
    if (!(in >> magic >> version >> id >> epoch >> journal) || magic != "zbirko-store")
        return "the store's identity file is unreadable";
    // A record made before the new store had its id says 0.
    if (id != 0 && id != now.id) return "it was written for another store";
    // The launch's own header change may already have reached the file.
    if (now.epoch != epoch && now.epoch != epoch + 1)
        return "the store was replaced after the journal was written";
    if (journal == "fresh") return "";
    uint32_t ckpt = static_cast<uint32_t>(std::stoul(journal)), salt1 = 0, salt2 = 0;
    in >> salt1 >> salt2;
    if (now.ckpt == ckpt && now.salt1 == salt1 && now.salt2 == salt2) return "";
    // SQLite starts each new journal with the next checkpoint count and salt; a kill can come
    // before the identity file caught up.
    if (now.ckpt == ckpt + 1 && now.salt1 == salt1 + 1) return "";
    return "it was written by another copy of the store";
}

// The no-replace rename where the C library has one; elsewhere (the browser build's libc)
// ENOSYS sends renameAside to its check-then-rename fallback.
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

// Renames without ever replacing an existing file: a counter is added until the name is free.
bool renameAside(const std::string& from, const std::string& base, std::string& to,
                 std::error_code& ec) {
    for (int n = 0; n < 1000; ++n) {
        to = n == 0 ? base : base + "-" + std::to_string(n);
        if (renameNoReplace(from, to) == 0) return true;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {  // a file system without the no-replace rename
            std::error_code exists;
            if (fs::exists(fs::symlink_status(to, exists))) continue;
            fs::rename(from, to, ec);
            return !ec;
        }
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    ec = std::make_error_code(std::errc::file_exists);
    return false;
}

std::string describe(sqlite3* db) {
    std::string message = sqlite3_errmsg(db);
    // "disk I/O error" alone does not tell a full disk from a failing one.
    int sys = sqlite3_system_errno(db);
    if (sys != 0 && (sqlite3_extended_errcode(db) & 0xff) == SQLITE_IOERR)
        message += std::string(" (") + std::strerror(sys) + ")";
    return message;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path, Log& log, Clock clock)
    : path_(path), log_(log), clock_(clock ? std::move(clock) : Clock(steadySeconds)) {
    std::string lockProblem;
    if (!lockFolder(lockProblem)) {
        // A lock that cannot be taken is as good as one held: two copies writing lose answers.
        log_.error("preference store: " + path_ + " " + lockProblem +
                   "; this copy keeps its changes in memory only");
        readWhatCanBeRead();
        return;
    }
    checkJournal();
    writeIdentity();  // before anything is written: a journal this launch starts is its own
    std::string reason;
    Outcome outcome = open(reason);
    if (outcome == Outcome::Damaged) {
        moveAside(reason);
        outcome = open(reason);
        if (outcome == Outcome::Damaged) outcome = Outcome::Unavailable;
    }
    if (outcome == Outcome::Unavailable) {
        readWhatCanBeRead();
        log_.error("preference store: cannot use " + path_ + " (" + reason +
                   "); the file is left as it is, changes are kept in memory for this launch "
                   "and the next launch tries again");
        return;
    }
    markOpened();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (db_) save();
    close();
    if (lockFd_ >= 0) ::close(lockFd_);  // also releases the lock
}

bool SqlitePreferenceStore::lockFolder(std::string& problem) {
    std::string lock = path_ + ".lock", why;
    lockFd_ = DataFile::open(lock, O_RDWR | O_CREAT, why, 0644);
    if (lockFd_ < 0) {
        // Without the folder, or on a read-only file system, no copy can change anything here.
        if (errno == EROFS || errno == ENOENT || errno == ENOTDIR) return true;
        problem = "cannot be locked against a second running copy (" + lock + ": " + why + ")";
        return false;
    }
    // A second copy waits briefly: the first may be just quitting.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            problem = "cannot be locked against a second running copy (" + lock + ": " +
                      std::strerror(errno) + ")";
            break;
        }
        problem = "is in use by another running copy of the game";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
}

bool SqlitePreferenceStore::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::classify(int code, std::string& reason,
                                                               const std::string& what) {
    int primary = code & 0xff;
    reason = what + ": " + (db_ ? describe(db_) : std::string(sqlite3_errstr(code)));
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT)
        return Outcome::Damaged;
    return Outcome::Unavailable;
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::open(std::string& reason) {
    close();
    std::error_code ec;
    // A link, FIFO or folder in the store's place is moved aside (the name, never its target).
    if (std::string why; !DataFile::absentOrRegular(path_, why)) {
        reason = fs::is_directory(fs::symlink_status(path_, ec)) ? "it is a folder, not a database"
                                                                 : why;
        return Outcome::Damaged;
    }
    if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec &&
        !fs::exists(path_ + "-wal", ec))
        log_.warning("preference store: " + path_ + " is empty; starting a fresh store");
    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kNoFollow, nullptr);
    if (rc != SQLITE_OK) return classify(rc, reason, "cannot open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        return Outcome::Unavailable;
    }
    // WAL keeps the file consistent through a kill at any instant; FULL makes each frame's
    // commit durable through a power loss as well (commits are rare: only frames with changes).
    if (!exec("PRAGMA journal_mode=WAL"))
        return classify(sqlite3_errcode(db_), reason, "cannot read");
    if (!exec("PRAGMA synchronous=FULL"))
        return classify(sqlite3_errcode(db_), reason, "cannot read");
    if (Outcome o = checkSchema(reason, true); o != Outcome::Open) return o;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check) return classify(sqlite3_errcode(db_), reason, "cannot check");
        rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return classify(rc, reason, "cannot check");
        auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        std::string text = result ? result : "";
        if (text != "ok") {
            reason = "it failed the integrity check: " + text.substr(0, 200);
            return Outcome::Damaged;
        }
    }
    if (Outcome o = loadAll(reason); o != Outcome::Open) return o;
    if (!history_.prepare(db_, reason)) return classify(sqlite3_errcode(db_), reason, "history");
    history_.attach(db_);
    return Outcome::Open;
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::checkSchema(std::string& reason,
                                                                  bool create) {
    Statement objects(db_,
                      "SELECT type, name, sql FROM sqlite_master WHERE lower(name) = 'prefs' OR "
                      "lower(tbl_name) = 'prefs' OR type = 'table'");
    if (!objects) return classify(sqlite3_errcode(db_), reason, "cannot read the schema");
    bool table = false, others = false;
    int rc;
    while ((rc = sqlite3_step(objects.stmt)) == SQLITE_ROW) {
        auto text = [&](int col) {
            auto* t = reinterpret_cast<const char*>(sqlite3_column_text(objects.stmt, col));
            return std::string(t ? t : "");
        };
        std::string type = text(0), name = text(1), sql = text(2);
        bool ours = name.size() == 5 && sqlite3_stricmp(name.c_str(), "prefs") == 0;
        if (type == "table" && !ours) {
            others = true;
        } else if (type == "trigger") {
            reason = "a trigger \"" + name + "\" rewrites the preference table";
            return Outcome::Damaged;
        } else if (ours && type != "table") {
            reason = "\"prefs\" is a " + type + ", not a table";
            return Outcome::Damaged;
        } else if (ours) {
            if (withoutSpaces(sql) != withoutSpaces(kCreateTable)) {
                reason = "the preference table has the wrong shape: " + sql.substr(0, 200);
                return Outcome::Damaged;
            }
            table = true;
        }
    }
    if (rc != SQLITE_DONE) return classify(rc, reason, "cannot read the schema");
    if (table) return Outcome::Open;
    if (others) {
        reason = "it is a database without a preference table";
        return Outcome::Damaged;
    }
    if (!create) {
        reason = "there is no preference table";
        return Outcome::Unavailable;
    }
    if (!exec(kCreateTable)) return classify(sqlite3_errcode(db_), reason, "cannot create");
    return Outcome::Open;
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::loadAll(std::string& reason) {
    Statement select(db_, "SELECT key, int_value, text_value FROM prefs");
    if (!select) return classify(sqlite3_errcode(db_), reason, "cannot read");
    cache_.clear();
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        if (!key) continue;
        int type = sqlite3_column_type(select.stmt, 1);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            // Values are 32-bit; anything wider is clamped, not cut to its low bits.
            sqlite3_int64 wide = sqlite3_column_int64(select.stmt, 1);
            int value = wide > INT_MAX ? INT_MAX : wide < INT_MIN ? INT_MIN : int(wide);
            if (value != wide || type == SQLITE_FLOAT)
                log_.warning(
                    "preference store: " + log_.clip(key) + " holds " +
                    log_.clip(reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 1))) +
                    ", not a 32-bit whole number; read as " + std::to_string(value));
            cache_.setInt(key, value);
        } else {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
            int bytes = sqlite3_column_bytes(select.stmt, 2);
            cache_.setString(key, text ? std::string(text, static_cast<size_t>(bytes)) : "");
        }
    }
    if (rc != SQLITE_DONE) {
        cache_.clear();
        return classify(rc, reason, "cannot read");
    }
    return Outcome::Open;
}

void SqlitePreferenceStore::readWhatCanBeRead() {
    close();
    std::error_code ec;
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // Read-only and without locks or journal: enough to show the progress this launch.
    std::string uri = "file:";
    for (char c : fs::absolute(path_, ec).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | kNoFollow,
                        nullptr) == SQLITE_OK) {
        std::string ignored;
        if (checkSchema(ignored, false) == Outcome::Open) loadAll(ignored);
        HistoryStore::Rows rows;
        if (SqliteHistory::readTables(db_, 0, 99999999, rows, ignored)) history_.keepRead(rows);
    }
    close();
}

void SqlitePreferenceStore::markOpened() {
    // Each launch gets a new epoch in the file's header, so a journal left by an earlier launch
    // never matches a copy of the file restored from before it.
    Fingerprint f = fingerprint(path_);
    writeIdentity();
    uint32_t id = f.id;
    while (id == 0) id = std::random_device{}();
    std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(int32_t(id)) +
                      "; PRAGMA user_version = " + std::to_string(int32_t(f.epoch + 1)) +
                      "; COMMIT";
    if (!exec(sql.c_str())) {
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        failing_ = true;
        failCause_ = describe(db_);
        log_.error("preference store: cannot save progress (" + failCause_ +
                   "); changes are kept in memory and saving is retried every few seconds");
        nextAttempt_ = clock_() + kRetrySeconds;
        return;
    }
    exec("PRAGMA wal_checkpoint(PASSIVE)");  // the id and epoch reach the file's own header
    writeIdentity();
}

void SqlitePreferenceStore::writeIdentity() {
    std::string text = identityText(fingerprint(path_));
    if (text == identity_) return;
    // Written beside and renamed over, so the side file is always whole; created afresh, so
    // nothing planted under the temporary name is written through.
    std::string why;
    bool ok = DataFile::replace(path_ + ".id", {text}, why, 0644, true);
    if (ok) {
        identity_ = text;
    } else {
        if (identity_ != "failed")
            log_.warning("preference store: cannot write " + path_ + ".id: " + why);
        identity_ = "failed";
    }
}

void SqlitePreferenceStore::checkJournal() {
    std::string wal = path_ + "-wal";
    // A link or FIFO in a journal's place is set aside before SQLite could use it.
    for (const std::string& file : {wal, path_ + "-shm"}) {
        std::string why, aside;
        if (DataFile::absentOrRegular(file, why)) continue;
        std::error_code ec;
        if (renameAside(file, file + ".stale-" + timestamp(), aside, ec))
            log_.error("preference store: " + file + " is not usable (" + why +
                       "); moved aside to " + aside);
        else
            log_.error("preference store: " + file + " is not usable (" + why +
                       ") and cannot be moved aside: " + ec.message());
    }
    Fingerprint now = fingerprint(path_);
    if (!now.journal) return;  // no journal, or one SQLite would not replay
    std::string recorded, why;
    if (DataFile::read(path_ + ".id", 4096, recorded, why) == DataFile::Read::Failed) {
        why = "its record " + path_ + ".id cannot be read: " + why;
    } else if (recorded.empty()) {
        if (head(path_, 100).empty()) {
            why = "there is no store beside it";
        } else if (now.id == 0) {
            // A store written before identities were kept: nothing to check against.
            log_.warning("preference store: replaying the journal of " + path_ +
                         " unchecked (the store has no identity yet)");
            return;
        } else {
            why = "the store has no record of it";
        }
    } else {
        try {
            why = foreignJournal(recorded, now);
        } catch (const std::exception&) {
            why = "the store's identity file is unreadable";
        }
        if (why.empty()) return;
    }
    std::string aside;
    std::error_code ec;
    if (renameAside(wal, wal + ".stale-" + timestamp(), aside, ec)) {
        std::error_code ignored;
        fs::remove(path_ + "-shm", ignored);  // only an index of the journal just moved
        log_.error("preference store: the journal " + wal + " does not belong to this store (" +
                   why + "); moved aside to " + aside + " without replaying it");
    } else {
        log_.error("preference store: the journal " + wal + " does not belong to this store (" +
                   why + ") and cannot be moved aside: " + ec.message());
    }
}

void SqlitePreferenceStore::close() {
    history_.attach(nullptr);
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePreferenceStore::moveAside(const std::string& reason) {
    close();
    std::string base = path_ + ".damaged-" + timestamp();
    std::string aside;
    std::error_code ec;
    if (!renameAside(path_, base, aside, ec)) {
        log_.error("preference store: " + path_ + " is damaged (" + reason +
                   "); cannot move it aside: " + ec.message());
        return;
    }
    movedAside_ = true;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::string moved;
        if (fs::exists(fs::symlink_status(path_ + suffix, ignored)))
            renameAside(path_ + suffix, aside + suffix, moved, ignored);
    }
    log_.error("preference store: " + path_ + " is damaged (" + reason + "); moved aside to " +
               aside + ", starting a fresh store");
}

void SqlitePreferenceStore::setInt(const std::string& key, int value) {
    cache_.setInt(key, value);
    dirty_[key] = MemoryPreferenceStore::Entry(value);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    cache_.setString(key, value);
    dirty_[key] = MemoryPreferenceStore::Entry(value);
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
    cache_.deleteKey(key);
    dirty_[key] = std::nullopt;
}

bool SqlitePreferenceStore::commitNow(std::string& cause) {
    // The cause is read where a step fails: finalising the statements resets SQLite's message.
    auto failed = [&] {
        cause = describe(db_);
        return false;
    };
    if (!exec("BEGIN IMMEDIATE")) return failed();
    Statement upsert(db_,
                     "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?, ?, ?)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?");
    bool ok = upsert && remove;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* stmt = it->second ? upsert.stmt : remove.stmt;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it->second) {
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
    // The history of this frame's answers goes in the same transaction as their counters.
    if (ok && !history_.write(cause)) return false;
    if (!ok || !exec("COMMIT")) return failed();
    return true;
}

void SqlitePreferenceStore::commitFrame() {
    if ((dirty_.empty() && !history_.pending()) || !db_) return;
    double now = clock_();
    if (failing_ && now < nextAttempt_) return;
    std::string cause;
    if (commitNow(cause)) {
        dirty_.clear();
        history_.committed();
        if (failing_) log_.info("preference store: saving works again; every change is stored");
        failing_ = false;
        failCause_.clear();
        writeIdentity();
        return;
    }
    // SQLite may already have rolled back (a full disk does); a second rollback would only fail.
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    if (cause != failCause_)
        log_.error("preference store: cannot save progress (" + cause + "); " +
                   std::to_string(dirty_.size()) +
                   " changes are kept in memory and saving is retried every few seconds");
    failing_ = true;
    failCause_ = cause;
    nextAttempt_ = now + kRetrySeconds;
}

void SqlitePreferenceStore::save() {
    if (!db_) return;
    nextAttempt_ = 0;  // an explicit save tries at once
    commitFrame();
    if (failing_) return;
    // RESTART, not TRUNCATE: the journal's header stays, so the next one is its known successor.
    exec("PRAGMA wal_checkpoint(RESTART)");
    writeIdentity();
}

bool SqlitePreferenceStore::peekText(const std::string& path, const std::string& key,
                                     std::string& value, bool& found, std::string& error) {
    value.clear();
    found = false;
    sqlite3* db = sqliteread::open(path, error);
    if (!db) return false;
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT text_value FROM prefs WHERE key = ?1", -1, &st, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            found = text != nullptr;
            if (text) value.assign(reinterpret_cast<const char*>(text),
                                   static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        } else if (rc != SQLITE_DONE) {
            ok = false;
        }
    }
    if (!ok) error = std::string("cannot read ") + path + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

}  // namespace zb
