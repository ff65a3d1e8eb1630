/*
 * Keeps daily answer and level results in two SQLite tables, with rows not yet stored held in
 * pending_. Writing adds each pending row to the stored row with the same key, and reading joins
 * what is stored with what still waits, so a caller sees both. Without an open database, read()
 * answers from seen_, the copy keepRead() took. A table of the wrong shape, or one the player
 * clears, is renamed rather than dropped. Call prepare() before rows are written, since write()
 * makes missing tables but does not look at the shape of those it finds.
 */
#include "platform/sqlite/SqliteHistory.hpp"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "engine/Log.hpp"
#include "platform/sqlite/SqliteReadOnly.hpp"

namespace zb {

namespace {

// prepare() compares stored schemas with this text, so changing anything but white space here,
// even the case of a letter, makes it set existing tables aside. The primary key must also stay
// the same as the ON CONFLICT columns in write(), or the INSERT cannot be prepared.
constexpr const char* kCreateAnswers =
    "CREATE TABLE history ( day INTEGER NOT NULL, category INTEGER NOT NULL, right_count "
    "INTEGER NOT NULL, wrong_count INTEGER NOT NULL, millis INTEGER NOT NULL, PRIMARY KEY (day, "
    "category)) WITHOUT ROWID";
constexpr const char* kCreateLevels =
    "CREATE TABLE level_history ( day INTEGER NOT NULL, tier INTEGER NOT NULL, level INTEGER NOT "
    "NULL, won INTEGER NOT NULL, stars INTEGER NOT NULL, failed INTEGER NOT NULL, left_count "
    "INTEGER NOT NULL, PRIMARY KEY (day, tier, level)) WITHOUT ROWID";

// Finalizes its statement when the scope ends, early returns included. A failed prepare leaves
// stmt null, which the bool conversion reports and sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};

// Lets two create statements be compared whatever their layout: "( day INTEGER" and "(day
// INTEGER" both become "(dayINTEGER". Case and quotes still count.
std::string withoutSpaces(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

// The error text is not fetched here; callers take it from sqlite3_errmsg before their next call
// on the connection.
bool exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The create statement of a table, "" when there is none; false when the schema is unreadable.
bool tableSql(sqlite3* db, const char* name, std::string& sql, bool& exists) {
    Statement s(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    if (!s) return false;
    sqlite3_bind_text(s.stmt, 1, name, -1, SQLITE_STATIC);
    int rc = sqlite3_step(s.stmt);
    exists = rc == SQLITE_ROW;
    if (exists) {
        // The column's text is valid only until the next step, so it is copied first. That second
        // step must then report the end of the rows; an error there makes the schema unreadable.
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        sql = t ? t : "";
        rc = sqlite3_step(s.stmt);
    }
    return rc == SQLITE_DONE;
}

// Looks at names of every type, since an index or a view would also block a rename. An error while
// stepping counts as taken, too.
bool tableExists(sqlite3* db, const std::string& name) {
    Statement s(db, "SELECT 1 FROM sqlite_master WHERE name = ?");
    if (!s) return true;  // unknown: a name that may be taken is not used
    sqlite3_bind_text(s.stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(s.stmt) != SQLITE_DONE;
}

// A free name "<table>_<what>_<time>[_n]" for a table set aside.
std::string asideName(sqlite3* db, const std::string& table, const char* what) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &tm);
    std::string base = table + "_" + what + "_" + stamp;
    std::string name = base;
    // If "history_aside_<stamp>" is taken, "_1" is tried next, and so on up to "_999". Should that
    // be taken as well it is returned all the same, and the caller's rename fails and is reported.
    for (int n = 1; tableExists(db, name) && n < 1000; ++n) name = base + "_" + std::to_string(n);
    return name;
}

// A whole number column that fits an int, or false.
bool intColumn(sqlite3_stmt* s, int col, std::int64_t& out) {
    // SQLite lets an INTEGER column hold text or 2.5, and sqlite3_column_int64 would turn text
    // such as "abc" into 0. Such values and NULL are refused, with `out` left unset.
    if (sqlite3_column_type(s, col) != SQLITE_INTEGER) return false;
    out = sqlite3_column_int64(s, col);
    return true;
}

// Checked before a 64-bit value is cast to int: 2147483647 passes, 2147483648 does not.
bool small(std::int64_t v) {
    return v >= -2147483647 && v <= 2147483647;
}

}  // namespace

// Opens no transaction of its own, so false may come after the first table has already been
// renamed. `reason` is set only then.
bool SqliteHistory::prepare(sqlite3* db, std::string& reason) {
    for (auto [name, create] : {std::pair{kAnswers, kCreateAnswers}, {kLevels, kCreateLevels}}) {
        std::string sql;
        bool exists = false;
        if (!tableSql(db, name, sql, exists)) {
            reason = std::string("cannot read the history's schema: ") + sqlite3_errmsg(db);
            return false;
        }
        // A missing table is made with the first row it gets, so a store without history
        // grows no pages for it.
        if (!exists || withoutSpaces(sql) == withoutSpaces(create)) continue;
        {
            std::string aside = asideName(db, name, "damaged");
            if (!exec(db,
                      "ALTER TABLE \"" + std::string(name) + "\" RENAME TO \"" + aside + "\"")) {
                reason = std::string("cannot set the damaged history table aside: ") +
                         sqlite3_errmsg(db);
                return false;
            }
            log_.error(std::string("history: the table \"") + name +
                       "\" has the wrong shape; renamed to \"" + aside + "\" and started afresh");
        }
    }
    return true;
}

// Replaces the earlier copy whole, so read() without a database knows only the days in the last
// rows given here.
void SqliteHistory::keepRead(const Rows& rows) {
    seen_.clear();
    for (const AnswerRow& r : rows.answers) seen_.merge(r);
    for (const LevelRow& r : rows.levels) seen_.merge(r);
}

// Creates a table only when the schema was readable and lacks it; an unreadable schema is a
// failure, not a missing table.
bool SqliteHistory::ensureTables(std::string& cause) {
    for (auto [name, create] : {std::pair{kAnswers, kCreateAnswers}, {kLevels, kCreateLevels}}) {
        std::string sql;
        bool exists = false;
        if (!tableSql(db_, name, sql, exists) || (!exists && !exec(db_, create))) {
            cause = std::string("the history: ") + sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// Leaves pending_ untouched and opens no transaction. Run it inside one and clear pending_ only
// after the commit, as clearAside() does: writing the same rows twice would add their counts
// twice.
bool SqliteHistory::write(std::string& cause) {
    // Nothing waiting is a success even without a database, and makes no tables.
    if (pending_.empty()) return true;
    if (!db_) {
        cause = "the store is not open";
        return false;
    }
    // Must come before the statements below, as SQLite cannot prepare an INSERT into a table that
    // does not exist.
    if (!ensureTables(cause)) return false;
    // Counts add up: 3 right stored and 2 waiting for the same day and category become 5.
    Statement answers(db_,
                      "INSERT INTO history (day, category, right_count, wrong_count, millis) "
                      "VALUES (?, ?, ?, ?, ?) ON CONFLICT (day, category) DO UPDATE SET "
                      "right_count = right_count + excluded.right_count, wrong_count = "
                      "wrong_count + excluded.wrong_count, millis = millis + excluded.millis");
    // Stars keep the best value while the other counts add up: won 1 with 2 stars, then won 1 with
    // 1 star, gives won 2 with 2 stars.
    Statement levels(db_,
                     "INSERT INTO level_history (day, tier, level, won, stars, failed, "
                     "left_count) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (day, tier, level) DO "
                     "UPDATE SET won = won + excluded.won, stars = max(stars, excluded.stars), "
                     "failed = failed + excluded.failed, left_count = left_count + "
                     "excluded.left_count");
    bool ok = answers && levels;
    for (auto it = pending_.answers().begin(); ok && it != pending_.answers().end(); ++it) {
        const AnswerRow& r = it->second;
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(answers.stmt);
        sqlite3_bind_int(answers.stmt, 1, r.day);
        sqlite3_bind_int(answers.stmt, 2, r.category);
        sqlite3_bind_int(answers.stmt, 3, r.right);
        sqlite3_bind_int(answers.stmt, 4, r.wrong);
        sqlite3_bind_int64(answers.stmt, 5, r.millis);
        ok = sqlite3_step(answers.stmt) == SQLITE_DONE;
    }
    for (auto it = pending_.levels().begin(); ok && it != pending_.levels().end(); ++it) {
        const LevelRow& r = it->second;
        sqlite3_reset(levels.stmt);
        // In the order of the INSERT's columns; parameters count from 1, hence i + 1 below.
        int values[] = {r.day, r.tier, r.level, r.won, r.stars, r.failed, r.left};
        for (int i = 0; i < 7; ++i) sqlite3_bind_int(levels.stmt, i + 1, values[i]);
        ok = sqlite3_step(levels.stmt) == SQLITE_DONE;
    }
    if (!ok) cause = std::string("the history: ") + sqlite3_errmsg(db_);
    return ok;
}

// Works on the connection it is given, so it serves both the open store and other files. A missing
// table just gives no rows. Bad rows are added to rows.skipped, while a statement that cannot be
// prepared, for instance because a column is missing, fails the whole read and leaves both lists
// unfilled.
bool SqliteHistory::readTables(sqlite3* db, int fromDay, int toDay, Rows& rows,
                               std::string& error) {
    MemoryHistoryStore all;
    std::string sql;
    bool answersThere = false, levelsThere = false;
    if (!tableSql(db, kAnswers, sql, answersThere) || !tableSql(db, kLevels, sql, levelsThere)) {
        error = sqlite3_errmsg(db);
        return false;
    }
    if (answersThere) {
        Statement s(db,
                    "SELECT day, category, right_count, wrong_count, millis FROM history WHERE "
                    "day BETWEEN ? AND ?");
        if (!s) {
            error = sqlite3_errmsg(db);
            return false;
        }
        sqlite3_bind_int(s.stmt, 1, fromDay);
        sqlite3_bind_int(s.stmt, 2, toDay);
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            std::int64_t v[5];
            bool whole = true;
            for (int i = 0; i < 5; ++i) whole = whole && intColumn(s.stmt, i, v[i]);
            AnswerRow r;
            if (whole && small(v[0]) && small(v[1]) && small(v[2]) && small(v[3]))
                r = {int(v[0]), int(v[1]), int(v[2]), int(v[3]), v[4]};
            if (whole && validAnswer(r) && small(v[0]))
                all.merge(r);
            else
                ++rows.skipped;
        }
        if (rc != SQLITE_DONE) ++rows.skipped;  // the rest of the table could not be read
    }
    if (levelsThere) {
        Statement s(db,
                    "SELECT day, tier, level, won, stars, failed, left_count FROM level_history "
                    "WHERE day BETWEEN ? AND ?");
        if (!s) {
            error = sqlite3_errmsg(db);
            return false;
        }
        sqlite3_bind_int(s.stmt, 1, fromDay);
        sqlite3_bind_int(s.stmt, 2, toDay);
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            std::int64_t v[7];
            bool whole = true;
            // The order matters: v[i] is set only if intColumn() succeeds, and after the first bad
            // column the rest are not read.
            for (int i = 0; i < 7; ++i) whole = whole && intColumn(s.stmt, i, v[i]) && small(v[i]);
            LevelRow r;
            if (whole)
                r = {int(v[0]), int(v[1]), int(v[2]), int(v[3]), int(v[4]), int(v[5]), int(v[6])};
            if (whole && validLevel(r))
                all.merge(r);
            else
                ++rows.skipped;
        }
        // Adds one however many rows were lost; those read before the break are kept.
        if (rc != SQLITE_DONE) ++rows.skipped;
    }
    Rows merged = all.read(fromDay, toDay);
    // The lists are moved one by one so that the skipped count in `rows` survives.
    rows.answers = std::move(merged.answers);
    rows.levels = std::move(merged.levels);
    return true;
}

HistoryStore::Rows SqliteHistory::read(int fromDay, int toDay) const {
    Rows rows;
    if (db_) {
        std::string error;
        if (!readTables(db_, fromDay, toDay, rows, error)) {
            // A failed read shows up as one skipped row, so the caller can tell it from an empty
            // history.
            ++rows.skipped;
            log_.error("history: cannot be read (" + error + ")");
        }
    } else {
        rows = seen_.read(fromDay, toDay);
    }
    // What waits for the next commit counts as well.
    Rows waiting = pending_.read(fromDay, toDay);
    if (!waiting.answers.empty() || !waiting.levels.empty()) {
        // A key may be both stored and waiting, so all rows go through merge(); appending the
        // lists would give that key twice.
        MemoryHistoryStore all;
        for (const AnswerRow& r : rows.answers) all.merge(r);
        for (const LevelRow& r : rows.levels) all.merge(r);
        for (const AnswerRow& r : waiting.answers) all.merge(r);
        for (const LevelRow& r : waiting.levels) all.merge(r);
        Rows merged = all.read(fromDay, toDay);
        rows.answers = std::move(merged.answers);
        rows.levels = std::move(merged.levels);
    }
    // Warns when the count changes, not at each read: 2 after 2 is silent, 3 after 2 is logged.
    if (rows.skipped != loggedSkipped_) {
        log_.warning("history: " + std::to_string(rows.skipped) +
                     " rows could not be read and were skipped");
        loggedSkipped_ = rows.skipped;
    }
    return rows;
}

// Needs a connection with no transaction open, as BEGIN does not nest. ensureTables() is called
// although write() does so too, because write() returns early when nothing waits and both renames
// need their table.
bool SqliteHistory::clearAside() {
    if (!db_) return false;
    std::string cause;
    std::string answersAside = asideName(db_, kAnswers, "aside");
    std::string levelsAside = asideName(db_, kLevels, "aside");
    // What waits goes with the old history, in one transaction with the move; the new
    // tables come with their first rows.
    bool ok = exec(db_, "BEGIN IMMEDIATE") && ensureTables(cause) && write(cause) &&
              exec(db_, "ALTER TABLE history RENAME TO \"" + answersAside + "\"") &&
              exec(db_, "ALTER TABLE level_history RENAME TO \"" + levelsAside + "\"") &&
              exec(db_, "COMMIT");
    if (!ok) {
        // Taken before the rollback, which would replace the message. Autocommit is still on if
        // BEGIN itself failed, and then there is nothing to roll back.
        std::string why = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        log_.error("history: cannot be cleared (" + why + "); it is kept as it was");
        return false;
    }
    // Only after the commit, so a failed clear loses no waiting rows.
    pending_.clear();
    loggedSkipped_ = 0;
    log_.info("history: cleared; the old one is kept as \"" + answersAside + "\" and \"" +
              levelsAside + "\"");
    return true;
}

bool SqliteHistory::readFile(const std::string& path, int fromDay, int toDay, Rows& rows,
                             std::string& error) {
    sqlite3* db = sqliteread::open(path, error);
    if (!db) return false;
    bool ok = readTables(db, fromDay, toDay, rows, error);
    if (!ok) error = "cannot read the history of " + path + ": " + error;
    // readTables() has finalized its statements by now; sqlite3_close refuses a connection that
    // still has some.
    sqlite3_close(db);
    return ok;
}

}  // namespace zb
