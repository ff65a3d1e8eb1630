#pragma once

namespace zb {
class Log;
class PreferenceStore;
}  // namespace zb

// The difficulty tier. It is stored under "Tezina" as 1 Easy, 2 Normal, 3 Hard (the stars and
// the unlocked levels are kept per stored tier); the battle's `Tezina` counts it from 0.
namespace zb::tier {

inline constexpr int kEasy = 1;
inline constexpr int kNormal = 2;  // the first launch's
inline constexpr int kHard = 3;

// The stored tier, 1 to 3, or 0 when none was ever stored; a value outside the range reads
// as Normal (and is logged once).
int read(const PreferenceStore& store, Log& log);
// Stores `storedTier` (1 to 3).
void write(PreferenceStore& store, int storedTier);
// The one change between the two numberings: 0 Easy, 1 Normal, 2 Hard.
constexpr int index(int storedTier) { return storedTier - 1; }

}  // namespace zb::tier
