/*
 * Holds preferences in one ordered map whose values are either an int or a string, and owns an
 * in-memory history beside it. Setters change the map at once, so save has nothing left to do. The
 * savingWorks flag is only reported: turning it off does not stop writes.
 */
#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/MemoryHistoryStore.hpp"
#include "engine/PreferenceStore.hpp"

namespace zb {

// The store tests use; also the cache behind the durable one.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Entry = std::variant<int, std::string>;

    Kind kind(const std::string& key) const override;
    int getInt(const std::string& key) const override;
    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    // Replaces the whole entry, so an int set over a string changes the key's type as well.
    void setInt(const std::string& key, int value) override { entries_[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        entries_[key] = value;
    }
    void deleteKey(const std::string& key) override { entries_.erase(key); }
    // Keys come out sorted, following the map's order.
    std::vector<std::string> keys() const override {
        std::vector<std::string> out;
        for (const auto& entry : entries_) out.push_back(entry.first);
        return out;
    }
    void save() override {}
    bool savingWorks() const override { return savingWorks_; }
    // Lets a test play a store whose storage refuses to work.
    void setSavingWorks(bool works) { savingWorks_ = works; }
    // Points at a member, so it is valid only as long as this store lives.
    HistoryStore* history() override { return &history_; }
    MemoryHistoryStore& memoryHistory() { return history_; }

    const std::map<std::string, Entry>& entries() const { return entries_; }
    // Drops the preferences only; history_ keeps its rows.
    void clear() { entries_.clear(); }

private:
    std::map<std::string, Entry> entries_;
    bool savingWorks_ = true;
    MemoryHistoryStore history_;
};

}  // namespace zb
