/*
 * Keeps practice history in two ordered maps, one row per day and category or per day, tier and
 * level. Each add builds a row holding a single event, validates it, then hands it to merge, which
 * inserts it or adds it to the row already there. The key order is what lets read scan just the
 * requested days.
 */
#include "engine/MemoryHistoryStore.hpp"

#include <algorithm>
#include <cmath>

namespace zb {

bool MemoryHistoryStore::addAnswer(int day, int category, bool right, double seconds) {
    AnswerRow row{day, category, right ? 1 : 0, right ? 0 : 1, 0};
    // NaN, infinite or negative seconds leave millis at 0 and the answer still counts. Longer
    // times are capped at an hour, and adding 0.5 rounds to the nearest millisecond: 1.2346 s
    // gives 1235.
    if (std::isfinite(seconds) && seconds > 0)
        row.millis = static_cast<std::int64_t>(std::min(seconds, 3600.0) * 1000.0 + 0.5);
    if (!validAnswer(row)) return false;
    merge(row);
    return true;
}

bool MemoryHistoryStore::addLevel(int day, int tier, int level, LevelOutcome outcome, int stars) {
    LevelRow row{day, tier, level, 0, 0, 0, 0};
    switch (outcome) {
        case LevelOutcome::Won:
            row.won = 1;
            // Clamped before validLevel, so a win passed with 5 stars is recorded with 3, not
            // refused.
            row.stars = std::clamp(stars, 0, 3);
            break;
        case LevelOutcome::Failed:
            row.failed = 1;
            break;
        case LevelOutcome::Left:
            row.left = 1;
            break;
    }
    if (!validLevel(row)) return false;
    merge(row);
    return true;
}

void MemoryHistoryStore::merge(const AnswerRow& row) {
    auto [it, fresh] = answers_.try_emplace({row.day, row.category}, row);
    if (fresh) return;
    it->second.right += row.right;
    it->second.wrong += row.wrong;
    it->second.millis += row.millis;
}

void MemoryHistoryStore::merge(const LevelRow& row) {
    auto [it, fresh] = levels_.try_emplace({row.day, row.tier, row.level}, row);
    if (fresh) return;
    it->second.won += row.won;
    // The best result stays, not the sum: wins with 2 stars and then 1 leave won 2, stars 2.
    it->second.stars = std::max(it->second.stars, row.stars);
    it->second.failed += row.failed;
    it->second.left += row.left;
}

HistoryStore::Rows MemoryHistoryStore::read(int fromDay, int toDay) const {
    Rows rows;
    for (auto it = answers_.lower_bound({fromDay, 0}); it != answers_.end(); ++it) {
        if (it->second.day > toDay) break;
        rows.answers.push_back(it->second);
    }
    // Valid tiers and levels start at 1, so this key sorts before every valid row of fromDay.
    for (auto it = levels_.lower_bound({fromDay, 0, 0}); it != levels_.end(); ++it) {
        if (it->second.day > toDay) break;
        rows.levels.push_back(it->second);
    }
    return rows;
}

bool MemoryHistoryStore::clearAside() {
    clear();
    ++aside_;
    return true;
}

void MemoryHistoryStore::clear() {
    answers_.clear();
    levels_.clear();
}

}  // namespace zb
