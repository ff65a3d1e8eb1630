/*
 * Keeps one table of limits for integer preferences and reads stored integers through it. readInt
 * takes the value from the store, asks rangeOf for the key's limits and returns the fallback when
 * the value lies outside them. The store is not corrected, so a bad value is judged again at the
 * next read.
 */
#include "foundation/PrefRanges.hpp"

#include <climits>
#include <map>

#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Tier.hpp"

namespace zb::prefs {

namespace {

// Built by the lambda on the first call and shared by later ones.
const std::map<std::string, Range>& table() {
    static const std::map<std::string, Range> ranges = [] {
        std::map<std::string, Range> t = {
            // Fallbacks are the values the first launch writes, so a battle never sees a tier
            // or a level that has no tables.
            {keys::Tezina, {tier::kEasy, tier::kHard, tier::kNormal}},
            {keys::TrenutniNivo, {1, keys::kLevels, 1}},
            {keys::SabiranjeOpcija, {0, 4, 0}},
            {keys::OduzimanjeOpcija, {0, 4, 0}},
            {keys::MnozenjeOpcija, {0, 2, 0}},
            {keys::DeljenjeOpcija, {0, 2, 0}},
            {keys::IDJezik, {0, 13, 0}},
            {keys::pokretanje, {0, 1, 0}},
            {keys::Sesija, {0, INT_MAX, 0}},
        };
        for (int tier = 1; tier <= keys::kTiers; ++tier) {
            // 61 once the last level is won.
            t[keys::OtkljucanoDo(tier)] = {1, keys::kLevels + 1, 1};
            for (int level = 1; level <= keys::kLevels; ++level)
                t[keys::Zvezdice(tier, level)] = {0, 3, 0};
        }
        for (int slot = 0; slot < keys::kPracticeSlots; ++slot) {
            t[keys::Tacni(slot)] = {0, INT_MAX, 0};
            t[keys::Netacni(slot)] = {0, INT_MAX, 0};
        }
        return t;
    }();
    return ranges;
}

}  // namespace

std::optional<Range> rangeOf(const std::string& key) {
    auto it = table().find(key);
    if (it == table().end()) return std::nullopt;
    return it->second;
}

int readInt(const PreferenceStore& store, const std::string& key, Log& log) {
    int value = store.getInt(key);
    // The limits apply only to values stored as integers; for another kind, what getInt gave is
    // returned without the fallback.
    if (store.kind(key) != PreferenceStore::Kind::Int) return value;
    auto range = rangeOf(key);
    // A key without an entry passes unchecked. A stored TrenutniNivo of 75 is above 60 and reads
    // as 1.
    if (!range || (value >= range->min && value <= range->max)) return value;
    // The key is part of the log's tag, so one bad key does not silence the warning for another.
    if (log.once("pref range " + key))
        log.warning("stored " + key + " = " + std::to_string(value) + " is outside " +
                    std::to_string(range->min) + ".." + std::to_string(range->max) +
                    "; read as " + std::to_string(range->fallback));
    return range->fallback;
}

}  // namespace zb::prefs
