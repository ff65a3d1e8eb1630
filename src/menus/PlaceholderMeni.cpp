#include "menus/PlaceholderMeni.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/UcitajSta.hpp"
#include "engine/PreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"

#include <algorithm>

namespace zb {

void PlaceholderMeni::loaded() {
    // The menu scene initialises a fresh installation before anything else reads the store.
    KontrolaSve::PrvoPokretanje(prefs());
}

void PlaceholderMeni::start() {
    send(names::oblaci, "Ugasi");
    send(names::HolderZvuci, "PotraziPozadinsku1");
}

void PlaceholderMeni::buttonReleased(const std::string& name) {
    if (name == "PlayDugme") {
        // Without the level map, play on from the highest unlocked level of the tier.
        int tier = prefs().getInt(keys::Tezina);
        if (prefs().getInt(keys::TrenutniNivo) < 1)
            prefs().setInt(keys::TrenutniNivo, std::max(1, prefs().getInt(keys::OtkljucanoDo(tier))));
        UcitajSta::UcitajNivo = scenes::Battle;
        if (Oblaci) Oblaci->setActive(true);
    }
}

}  // namespace zb
