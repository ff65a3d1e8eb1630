#pragma once

namespace zb {

class PreferenceStore;

// The menu state controller. What it keeps across scene loads is process-wide.
class KontrolaSve {
public:
    static inline int pomStanje =
        5;  // menu state shown when the menu is next entered from the battle
    static inline bool prviput = true;  // the menu scene has not been shown yet in this process

    // The very first launch of an installation (no "PokrenuoIkada"): writes the initial
    // progress, switches and counters. Does nothing on any later launch. `test` unlocks
    // levels 1 to 30 of every tier instead of level 1 only.
    static void PrvoPokretanje(PreferenceStore& prefs, bool test = false);
};

}  // namespace zb
