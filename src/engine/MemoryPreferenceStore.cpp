/*
 * Looks keys up in a map whose variant value also records the type, so reading never inserts a key
 * or converts between types.
 */
#include "engine/MemoryPreferenceStore.hpp"

namespace zb {

PreferenceStore::Kind MemoryPreferenceStore::kind(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return Kind::Absent;
    return std::holds_alternative<int>(it->second) ? Kind::Int : Kind::String;
}

int MemoryPreferenceStore::getInt(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return 0;
}

std::string MemoryPreferenceStore::getString(const std::string& key,
                                             const std::string& fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    // A stored empty string is returned as it is; the fallback serves only absent keys and
    // integers.
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

}  // namespace zb
