#include "menus/KontrolaSve.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "foundation/Session.hpp"
#include "foundation/Tier.hpp"

namespace zb {

KontrolaSve::KontrolaSve() {
    on("PromeniStanje", [this](const Value& v) {
        PromeniStanje(v.isString() ? v.asString() : std::to_string(v.asInt()));
    });
}

void KontrolaSve::loaded() {
    // Only a return from the battle brings clouds along, but a process started in the battle
    // (--scene 2) enters its first menu that way too: never leave them covering the menu.
    if (find(names::oblaci)) startSequence(UkloniOblake());
    if (!prefs().has(keys::PokrenuoIkada)) {
        PrvoPokretanje(prefs(), test);
        showState(prvi());
        Session::current().prviput = false;
        send(names::HolderZvuci, "PotraziPozadinsku1");
        return;
    }
    if (Session::current().prviput) {
        prefs().setInt(keys::pokretanje, 1);
        showState(prvi());
        Session::current().prviput = false;
    } else if (!showState(Session::current().pomStanje)) {
        showState(MenuState::Main);
    }
    Session::current().Muzika = prefs().getString(keys::Muzika) == keys::On;
    send(names::HolderZvuci, "PotraziPozadinsku1");
    Session::current().Zvuci = prefs().getString(keys::Zvuci) == keys::On;
}

void KontrolaSve::PromeniStanje(const std::string& koji) {
    std::optional<MenuState> state = menu::parse(koji);
    if (!state || !showState(*state))
        // Only the table's states are ever sent; anything else would leave no screen at all.
        log().error("PromeniStanje: no menu state \"" + koji + "\"");
}

MenuState KontrolaSve::prvi() {
    // With two or more children on the device the first screen asks who is playing.
    Profiles* profiles = RoutingPreferenceStore::of(prefs());
    return profiles && profiles->count() >= 2 ? MenuState::Picker : MenuState::Main;
}

bool KontrolaSve::showState(int n) {
    if (!menu::fromNumber(n) || n >= static_cast<int>(Ekrani.size())) return false;
    if (Pozadina) Pozadina->setActive(n != menu::number(MenuState::Map));
    for (GameObject* screen : Ekrani)
        if (screen) screen->setActive(false);
    if (Ekrani[static_cast<size_t>(n)]) Ekrani[static_cast<size_t>(n)]->setActive(true);
    return true;
}

// The clouds that came along from the battle open and go.
Sequence KontrolaSve::UkloniOblake() {
    GameObject* oblaci = find(names::oblaci);
    if (!oblaci) co_return;
    ObjectRef traveller = oblaci->ref();
    oblaci->send("Ugasi");
    co_await wait(1.0);
    if (GameObject* o = traveller.get()) world().destroy(*o);
}

void KontrolaSve::PrvoPokretanje(PreferenceStore& prefs, bool test) {
    if (prefs.has(keys::PokrenuoIkada)) return;
    prefs.setInt(keys::pokretanje, 1);
    tier::write(prefs, tier::kNormal);
    for (int tier = 1; tier <= keys::kTiers; ++tier)
        prefs.setInt(keys::OtkljucanoDo(tier), test ? 30 : 1);
    prefs.setString(keys::Sabiranje, "a");
    prefs.setString(keys::PokrenuoIkada, "a");
    // The switches are the device's: a second child's first game leaves them as they are.
    if (!prefs.has(keys::Muzika)) prefs.setString(keys::Muzika, keys::On);
    if (!prefs.has(keys::Zvuci)) prefs.setString(keys::Zvuci, keys::On);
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
