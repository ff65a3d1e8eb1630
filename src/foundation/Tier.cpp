/*
 * Reads the stored tier through prefs::readInt and writes it as given, so callers of write() pass
 * 1 to 3.
 */
#include "foundation/Tier.hpp"

#include "engine/PreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"

namespace zb::tier {

int read(const PreferenceStore& store, Log& log) { return prefs::readInt(store, keys::Tezina, log); }

void write(PreferenceStore& store, int storedTier) { store.setInt(keys::Tezina, storedTier); }

}  // namespace zb::tier
