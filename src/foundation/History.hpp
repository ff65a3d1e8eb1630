#pragma once
#include "engine/HistoryStore.hpp"

namespace zb {
class World;
}  // namespace zb

// What the battle adds to the current child's practice history. Every call goes through the
// world's store (`prefs().history()`): a store without history records nothing.
namespace zb::history {

// The name of the first child until children have names of their own.
inline constexpr const char* kFirstChild = "Player 1";

// Today's local calendar day by the world's wall clock, as YYYYMMDD.
int today(const World& world);
// One answer in practice category `category` (0 to 15), `seconds` after the buttons came up.
void answer(World& world, int category, bool right, double seconds);
// The level being played ("TrenutniNivo" in the stored tier) ended this way.
void level(World& world, HistoryStore::LevelOutcome outcome, int stars = 0);

}  // namespace zb::history
