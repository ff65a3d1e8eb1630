#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/MemoryPreferenceStore.hpp"

struct sqlite3;

namespace zb {

class Log;

// The durable store: SQLite in WAL mode. Reads come from an in-memory copy; the changes of
// a frame are committed together at its end, so a killed process loses at most that frame.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens or creates the file. A damaged or unreadable file is moved aside and a fresh
    // store is created; if even that fails the store keeps working in memory only.
    SqlitePreferenceStore(const std::string& path, Log& log);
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
    void save() override;
    void commitFrame() override;

    bool durable() const { return db_ != nullptr; }
    size_t pendingChanges() const { return dirty_.size(); }

private:
    bool open();
    bool loadAll();
    void close();
    void moveAside(const std::string& reason);
    bool exec(const char* sql);

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    MemoryPreferenceStore cache_;
    // Key -> new value, or nullopt for a deletion.
    std::map<std::string, std::optional<MemoryPreferenceStore::Entry>> dirty_;
};

}  // namespace zb
