/*
 * Records a won battle, then shows its stars one after another while the buttons already work. On
 * start the level and tier are read first, because the best-result key is built from them, and the
 * star count in the session is used for the record and the history before the star sequence sets
 * it back to zero. Leaving goes through the clouds, except after the last level, where another
 * screen takes over.
 */
#include "progress/LevelCleared.hpp"

#include "engine/GameObject.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/History.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/SceneChange.hpp"
#include "foundation/Session.hpp"
#include "foundation/Tier.hpp"

namespace zb {

namespace {
constexpr int kZvukZvezde[3] = {9, 10, 11};
constexpr double kRazmakZvezda = 0.67;
}  // namespace

void LevelCleared::start() {
    send(names::GameplayKontroler, "UkljuciVinjetu");
    TrenutniNivo = prefs::readInt(prefs(), keys::TrenutniNivo, log());
    tezina = tier::read(prefs(), log());
    // Kept at once: a child who taps on before the last star has been shown keeps them all.
    ZapamtiNajbolje();
    history::level(world(), HistoryStore::LevelOutcome::Won, Session::current().brojZvezdica);
    startSequence(Zvezdice());
}

void LevelCleared::ZapamtiNajbolje() {
    // Only a real result is kept, and never lowered.
    const int stars = Session::current().brojZvezdica;
    // A count outside 1 to 3 or a level outside the map writes nothing, so no stray key is made.
    if (stars < 1 || stars > 3 || TrenutniNivo < 1 || TrenutniNivo > keys::kLevels) return;
    std::string key = keys::Zvezdice(tezina, TrenutniNivo);
    if (prefs::readInt(prefs(), key, log()) < stars) prefs().setInt(key, stars);
}

void LevelCleared::disabled() {
    if (GameObject* k = find(names::GameplayKontroler)) k->send("IskljuciVinjetu", {}, true);
}

Sequence LevelCleared::Zvezdice() {
    const int n = Session::current().brojZvezdica;
    auto pokazi = [this](int k) {
        if (ZvezdeHolderi[static_cast<size_t>(k)])
            ZvezdeHolderi[static_cast<size_t>(k)]->setActive(true);
        send(names::HolderZvuci, sounds::PustiZvukDugme, kZvukZvezde[k]);
    };
    // Two stars show at 0 and 0.67 seconds, and a third at 1.34. A count outside 1 to 3 shows none
    // but is still cleared after the last wait.
    if (n >= 1 && n <= 3) pokazi(0);
    if (n == 2 || n == 3) {
        co_await wait(kRazmakZvezda);
        pokazi(1);
    }
    if (n == 3) {
        co_await wait(kRazmakZvezda);
        pokazi(2);
    }
    co_await wait(1.0);
    Session::current().brojZvezdica = 0;
}

void LevelCleared::buttonReleased(const std::string& name) {
    if (name == "ClearedMenuDugme") {
        leaveThroughClouds(Oblaci, scenes::Menu, MenuState::Main);
    } else if (name == "ClearedNextDugme") {
        // Without this guard a second tap would raise the stored level again and skip one.
        if (kliknuo || leavingThroughClouds(Oblaci)) return;
        kliknuo = true;
        int nivo = prefs::readInt(prefs(), keys::TrenutniNivo, log());
        // The last level is not raised, so the stored number stays within the map.
        if (nivo >= keys::kLevels) {
            // Hidden first, so the closing vignette message comes before the dialog's own.
            gameObject().setActive(false);
            if (Pobedio50Ekran) Pobedio50Ekran->setActive(true);
            return;
        }
        prefs().setInt(keys::TrenutniNivo, nivo + 1);
        leaveThroughClouds(Oblaci, scenes::Battle);
    } else if (name == "ClearedRestartDugme") {
        leaveThroughClouds(Oblaci, scenes::Battle);
    }
}

}  // namespace zb
