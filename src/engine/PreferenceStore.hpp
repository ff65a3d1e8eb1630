#pragma once
#include <string>
#include <vector>

#include "engine/HistoryStore.hpp"

namespace zb {

// Durable key-value store of everything the game remembers. A key holds one value of one
// type; writing the other type replaces it, reading the other type gives the absent value.
class PreferenceStore {
public:
    enum class Kind { Absent, Int, String };

    virtual ~PreferenceStore() = default;

    virtual Kind kind(const std::string& key) const = 0;
    bool has(const std::string& key) const { return kind(key) != Kind::Absent; }
    virtual int getInt(const std::string& key) const = 0;  // 0 when absent
    virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    // Every key that holds a value, in no particular order.
    virtual std::vector<std::string> keys() const = 0;

    // Makes every change durable now.
    virtual void save() = 0;
    // Called once at the end of every frame: commits that frame's changes together.
    virtual void commitFrame() {}
    // False while changes cannot reach durable storage (they are kept and retried meanwhile).
    virtual bool savingWorks() const { return true; }
    // The practice history kept with these preferences; null when the store keeps none.
    virtual HistoryStore* history() { return nullptr; }
};

}  // namespace zb
