#include "menus/KontrolaSve.hpp"

#include "engine/PreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"

namespace zb {

void KontrolaSve::PrvoPokretanje(PreferenceStore& prefs, bool test) {
    if (prefs.has(keys::PokrenuoIkada)) return;
    prefs.setInt(keys::pokretanje, 1);
    prefs.setInt(keys::Tezina, 2);
    for (int tier = 1; tier <= keys::kTiers; ++tier)
        prefs.setInt(keys::OtkljucanoDo(tier), test ? 30 : 1);
    prefs.setString(keys::Sabiranje, "a");
    prefs.setString(keys::PokrenuoIkada, "a");
    prefs.setString(keys::Muzika, keys::On);
    prefs.setString(keys::Zvuci, keys::On);
    prefs.setInt(keys::Igrac, 1);
    for (int slot = 0; slot < keys::kPracticeSlots; ++slot) {
        prefs.setInt(keys::Tacni(slot), 0);
        prefs.setInt(keys::Netacni(slot), 0);
    }
    // Levels 51 to 60 are left out: an absent key reads as no stars all the same.
    for (int tier = 1; tier <= keys::kTiers; ++tier)
        for (int level = 1; level <= 50; ++level) prefs.setInt(keys::Zvezdice(tier, level), 0);
}

}  // namespace zb
