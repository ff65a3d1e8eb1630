/*
 * Passes finished answers and levels to the practice history, filed under the local day on which
 * the call is made. An entry the history refuses is logged as a warning and dropped, so the battle
 * goes on either way.
 */
#include "foundation/History.hpp"

#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Tier.hpp"

namespace zb::history {

int today(const World& world) {
    return HistoryStore::localDay(world.wallClock());
}

void answer(World& world, int category, bool right, double seconds) {
    HistoryStore* h = world.prefs().history();
    if (!h) return;
    int day = today(world);
    if (!h->addAnswer(day, category, right, seconds))
        world.log().warning("history: an answer of " + HistoryStore::dayText(day) +
                            " is outside what the history keeps; not recorded");
}

// Tier and level number are read from the preferences during the call, so it must come before
// TrenutniNivo moves on to the next level.
void level(World& world, HistoryStore::LevelOutcome outcome, int stars) {
    HistoryStore* h = world.prefs().history();
    if (!h) return;
    int day = today(world);
    int tier = tier::read(world.prefs(), world.log());
    int nivo = prefs::readInt(world.prefs(), keys::TrenutniNivo, world.log());
    if (!h->addLevel(day, tier, nivo, outcome, stars))
        world.log().warning("history: level " + std::to_string(nivo) + " of " +
                            HistoryStore::dayText(day) +
                            " is outside what the history keeps; not recorded");
}

}  // namespace zb::history
