#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/MemoryPreferenceStore.hpp"
#include "platform/sqlite/SqliteHistory.hpp"

struct sqlite3;

namespace zb {

class Log;

// The durable store: SQLite in WAL mode. Reads come from an in-memory copy; the changes of
// a frame are committed together at its end, so a killed process loses at most that frame.
//
// Only real damage (not a database, a failed integrity check, a table of the wrong shape) moves
// the file aside. Any other failure to open (full disk, read-only folder, I/O error, another
// running copy) keeps the file in place and runs in memory for this launch. A journal that does
// not belong to the store (its identity is mirrored in "prefs.db.id") is moved aside unreplayed.
class SqlitePreferenceStore : public PreferenceStore {
public:
    using Clock = std::function<double()>;  // seconds, monotonic

    SqlitePreferenceStore(const std::string& path, Log& log, Clock clock = {});
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    Kind kind(const std::string& key) const override { return cache_.kind(key); }
    int getInt(const std::string& key) const override { return cache_.getInt(key); }
    std::string getString(const std::string& key, const std::string& fallback = "") const override {
        return cache_.getString(key, fallback);
    }
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    std::vector<std::string> keys() const override { return cache_.keys(); }
    void save() override;
    void commitFrame() override;
    bool savingWorks() const override {
        return db_ != nullptr && !failing_ && (!storageWorks_ || storageWorks_());
    }
    // Where a further layer stands between the file and lasting storage (the browser's), it
    // tells whether that layer keeps what is written.
    void setStorageCheck(std::function<bool()> works) { storageWorks_ = std::move(works); }

    // Its rows are committed with the preferences of the same frame.
    HistoryStore* history() override { return &history_; }

    bool durable() const { return db_ != nullptr; }
    // Whether this launch found the file damaged and moved it aside (so it starts fresh).
    bool movedAside() const { return movedAside_; }
    // The text stored under `key` in the store file at `path`, read without opening the store
    // (no lock, no journal, nothing written), so it works while the game runs. False with
    // `error` when the file cannot be read; true with an empty `value` and `found` false when
    // the key is absent.
    static bool peekText(const std::string& path, const std::string& key, std::string& value,
                         bool& found, std::string& error);
    size_t pendingChanges() const { return dirty_.size(); }

    // After a failed commit the next attempt waits this long.
    static constexpr double kRetrySeconds = 5.0;

private:
    enum class Outcome { Open, Damaged, Unavailable };

    Outcome open(std::string& reason);
    Outcome checkSchema(std::string& reason, bool create);
    void readWhatCanBeRead();
    Outcome loadAll(std::string& reason);
    void markOpened();
    void checkJournal();
    void writeIdentity();
    bool commitNow(std::string& cause);
    void close();
    void moveAside(const std::string& reason);
    bool lockFolder(std::string& problem);
    bool exec(const char* sql);
    Outcome classify(int code, std::string& reason, const std::string& what);

    std::string path_;
    Log& log_;
    Clock clock_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    MemoryPreferenceStore cache_;
    // Key -> new value, or nullopt for a deletion.
    std::map<std::string, std::optional<MemoryPreferenceStore::Entry>> dirty_;
    bool failing_ = false;
    bool movedAside_ = false;
    std::string failCause_;
    double nextAttempt_ = 0;
    std::string identity_;  // last text written to the side file
    std::function<bool()> storageWorks_;
    SqliteHistory history_{log_};
};

}  // namespace zb
