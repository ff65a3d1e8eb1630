#pragma once
#include <string>

#include "engine/MemoryHistoryStore.hpp"

struct sqlite3;

namespace zb {

class Log;

// The history tables of the SQLite store. What is added waits in memory until the store's
// next commit writes it in the same transaction as the counters, so an answer reaches the
// file together with its counter or not at all. Rows are checked as they are read: a row out
// of range is skipped and counted, never shown.
class SqliteHistory : public HistoryStore {
  public:
    static constexpr const char* kAnswers = "history";
    static constexpr const char* kLevels = "level_history";

    explicit SqliteHistory(Log& log) : log_(log) {}

    // Makes sure both tables are there in their shape: a missing one is created, one of
    // another shape is renamed aside (logged) and made anew. False with a reason when the
    // file cannot be changed.
    bool prepare(sqlite3* db, std::string& reason);
    // The open file to read and write, or none (the store runs in memory).
    void attach(sqlite3* db) { db_ = db; }
    // What a read-only look at the file found, shown while the store runs in memory.
    void keepRead(const Rows& rows);

    bool pending() const { return !pending_.empty(); }
    // Inside the store's transaction: adds what waits. False with the cause when a step fails.
    bool write(std::string& cause);
    void committed() { pending_.clear(); }

    bool addAnswer(int day, int category, bool right, double seconds) override {
        return pending_.addAnswer(day, category, right, seconds);
    }
    bool addLevel(int day, int tier, int level, LevelOutcome outcome, int stars) override {
        return pending_.addLevel(day, tier, level, outcome, stars);
    }
    Rows read(int fromDay, int toDay) const override;
    bool clearAside() override;

    // Reads the history of a store file without changing anything (for the command line).
    // False with the reason when the file cannot be read at all; a store without history
    // tables reads as empty.
    static bool readFile(const std::string& path, int fromDay, int toDay, Rows& rows,
                         std::string& error);

    // The checked rows of an open file's tables.
    static bool readTables(sqlite3* db, int fromDay, int toDay, Rows& rows, std::string& error);

  private:
    bool ensureTables(std::string& cause);

    Log& log_;
    sqlite3* db_ = nullptr;
    MemoryHistoryStore pending_;
    MemoryHistoryStore seen_;  // read from a file the store could not open for writing
    mutable int loggedSkipped_ = 0;
};

}  // namespace zb
