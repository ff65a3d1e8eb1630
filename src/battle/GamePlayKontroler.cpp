/*
 * Steers the battle from outside the wave: it wakes the enemies, opens the answer panel and shows
 * the closing screens. Messages drive it, mostly from the wave controller, which reports the start
 * of the fight and the win. Outcomes run as sequences, so their screens appear after a delay. The
 * tier, level and unlock limit are read once in start() and used again when a win is stored.
 */
#include "battle/GamePlayKontroler.hpp"

#include "engine/GameObject.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/History.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/PrefRanges.hpp"
#include "foundation/Tier.hpp"

namespace zb {

namespace {
constexpr int kGovorBorba = 4;  // the spoken cue of the fight
}

GamePlayKontroler::GamePlayKontroler() {
    on("UkljuciMatematiku", [this] { UkljuciMatematiku(); });
    on("Pobedio", [this] { Pobedio(); });
    on("UkljuciVinjetu", [this] { UkljuciVinjetu(); });
    on("IskljuciVinjetu", [this] { IskljuciVinjetu(); });
    on("Ozivi", [this] { Ozivi(); });
    on("Izgubio", [this] {
        // A level lost, then won after a revival, counts once as each.
        if (!zabelezenPoraz_) history::level(world(), HistoryStore::LevelOutcome::Failed);
        // Stays set for the rest of the battle, so a second loss after a revival is not recorded
        // again.
        zabelezenPoraz_ = true;
        startSequence(IzgubioSam());
    });
    on("PrekinuoOzivljavanje", [this] {
        if (ContinueEkran) ContinueEkran->setActive(true);
    });
}

void GamePlayKontroler::start() {
    send(names::HolderZvuci, "PotraziPozadinsku2");
    // The tier comes first because the unlock limit is stored under a key of its own for each
    // tier.
    tezina = tier::read(prefs(), log());
    TrenutniNivo = prefs::readInt(prefs(), keys::TrenutniNivo, log());
    OtkljucanoDo = prefs::readInt(prefs(), keys::OtkljucanoDo(tezina), log());
    if (Neprijatelji) Neprijatelji->setActive(true);
}

void GamePlayKontroler::UkljuciMatematiku() {
    send(names::HolderZvuci, "PustiGovor", kGovorBorba);
    world().resources().releaseUnused();
    if (Matematika) Matematika->setActive(true);
    if (Neprijatelji) Neprijatelji->setActive(true);  // back after a boss introduction
}

void GamePlayKontroler::Pobedio() {
    send(names::GeneratorJednacine, "PobedioSi");
    startSequence(PobedioSam());
}

// Winning level 7 with 7 as the limit stores 8; replaying level 3 leaves the limit alone.
Sequence GamePlayKontroler::PobedioSam() {
    co_await wait(2.0);
    UkljuciVinjetu();
    if (GamePlayEkran) GamePlayEkran->setActive(false);
    if (PobedioEkran) PobedioEkran->setActive(true);
    // Only winning the highest unlocked level opens the next one.
    if (TrenutniNivo >= OtkljucanoDo) prefs().setInt(keys::OtkljucanoDo(tezina), TrenutniNivo + 1);
}

// The display goes and the vignette comes at once; the lost screen follows a second later.
Sequence GamePlayKontroler::IzgubioSam() {
    if (GamePlayEkran) GamePlayEkran->setActive(false);
    UkljuciVinjetu();
    co_await wait(1.0);
    if (IzgubioEkran) IzgubioEkran->setActive(true);
}

void GamePlayKontroler::UkljuciVinjetu() {
    if (GameObject* z = Zatamni.get()) z->setActive(true);
}

void GamePlayKontroler::IskljuciVinjetu() {
    if (GameObject* z = Zatamni.get()) z->setActive(false);
}

// Lifts the vignette before passing the revival on to the wave, which restarts the enemies and
// corrects the countdown.
void GamePlayKontroler::Ozivi() {
    IskljuciVinjetu();
    if (Neprijatelji) Neprijatelji->send("Ozivi");
}

}  // namespace zb
