/*
 * Checks how the gameplay controller opens a battle, starts the fight, handles a win and relays a
 * revive. OutcomeFixture builds a small scene whose panel, wave and sound holder are recorders, so
 * the tests see just what the controller switches on and which messages it passes along.
 * Preferences go in first, then the scene loads, then one frame runs, so the controller has
 * already started when a test begins. Tests then send it messages by object name and step the
 * clock over its delays.
 */
#include <gtest/gtest.h>

#include "battle/GamePlayKontroler.hpp"
#include "foundation/PrefKeys.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

struct OutcomeFixture {
    TestWorld t;
    GamePlayKontroler* k = nullptr;
    // Filled in by the scene builder during loadSceneNow, so they are usable only after that call
    // in the constructor.
    GameObject *hud, *panel, *talas, *cleared, *vinjeta;
    MessageRecorder *generator, *wave, *zvuci;

    OutcomeFixture(int tier, int level, int unlocked) {
        t.prefs.setInt(keys::Tezina, tier);
        t.prefs.setInt(keys::TrenutniNivo, level);
        t.prefs.setInt(keys::OtkljucanoDo(tier), unlocked);
        // The builder captures this and writes into the fixture, so the fixture must stay at the
        // same address while the world can load scenes.
        t.world.setSceneBuilder([this](World& w, int) {
            zvuci = &w.create("HolderZvuci")
                         .add<MessageRecorder>(
                             std::vector<std::string>{"PotraziPozadinsku2", "PustiGovor"});
            hud = &w.create("GamePlayEkran");
            panel = &w.create("GeneratorJednacine");
            generator = &panel->add<MessageRecorder>(std::vector<std::string>{"PobedioSi"});
            // Starts hidden, like the wave and the cleared screen below, so that an active object
            // proves the controller turned it on.
            panel->setActive(false);
            talas = &w.create("EnemiesKontroler");
            wave = &talas->add<MessageRecorder>(std::vector<std::string>{"Ozivi"});
            talas->setActive(false);
            cleared = &w.create("LevelClearedEkran");
            cleared->setActive(false);
            vinjeta = &w.create("Zatamni");
            vinjeta->setActive(false);
            k = &w.create("GameplayKontroler").add<GamePlayKontroler>();
            k->GamePlayEkran = hud;
            k->Matematika = panel;
            k->Neprijatelji = talas;
            k->PobedioEkran = cleared;
            k->Zatamni = vinjeta->ref();
        });
        t.world.loadSceneNow(2);
        t.frames(1);
    }
};

TEST(GamePlayKontroler, StartsTheMusicAndTheWaveThenTheFightOnRequest) {
    OutcomeFixture f(2, 5, 5);
    // Sent by the controller on its own; the test has not sent anything yet.
    EXPECT_EQ(f.zvuci->received, std::vector<std::string>{"PotraziPozadinsku2:none"});
    EXPECT_TRUE(f.talas->activeInHierarchy());
    f.talas->setActive(false);  // a boss introduction hides the wave
    f.t.world.send("GameplayKontroler", "UkljuciMatematiku", 5);
    EXPECT_TRUE(f.panel->activeInHierarchy());
    EXPECT_TRUE(f.talas->activeInHierarchy());
    EXPECT_EQ(f.zvuci->received.back(), "PustiGovor:4");
}

TEST(GamePlayKontroler, AWinShowsTheClearedScreenAndUnlocksOnlyFromTheHighestLevel) {
    // stored is the highest open level after the win. Winning 7 with 7 open gives 8, winning 3
    // with 7 open leaves 7, and the last level gives 61, one past the end.
    struct Case {
        int level, unlocked, stored;
    };
    // A damaged store's level 1000 plays as level 1 and unlocks level 2, never 1001.
    for (Case c : {Case{7, 7, 8}, Case{3, 7, 7}, Case{60, 60, 61}, Case{1000, 1000, 2}}) {
        OutcomeFixture f(2, c.level, c.unlocked);
        // Opens the fight first, which turns on the hidden panel that PobedioSi goes to.
        f.t.world.send("GameplayKontroler", "UkljuciMatematiku", 3);
        f.t.world.send("GameplayKontroler", "Pobedio");
        EXPECT_EQ(f.generator->received, std::vector<std::string>{"PobedioSi:none"});
        // 1.9 s and then 2.1 s in all close in on a delay of two seconds before the cleared
        // screen.
        f.t.seconds(1.9);
        EXPECT_FALSE(f.cleared->activeInHierarchy());
        f.t.seconds(0.2);
        EXPECT_TRUE(f.cleared->activeInHierarchy());
        EXPECT_TRUE(f.vinjeta->activeInHierarchy());
        EXPECT_FALSE(f.hud->activeInHierarchy());
        EXPECT_EQ(f.t.prefs.getInt("OtkljucanoDo2"), c.stored) << c.level;
    }
}

TEST(GamePlayKontroler, TheVignetteFollowsItsMessagesAndAGoneVignetteIsIgnored) {
    OutcomeFixture f(1, 1, 1);
    f.t.world.send("GameplayKontroler", "UkljuciVinjetu");
    EXPECT_TRUE(f.vinjeta->activeInHierarchy());
    f.t.world.send("GameplayKontroler", "Ozivi");
    EXPECT_FALSE(f.vinjeta->activeInHierarchy());
    // The one Ozivi message does two things: it hides the vignette and is passed on to the wave.
    EXPECT_EQ(f.wave->received, std::vector<std::string>{"Ozivi:none"});
    // The controller still holds its reference to the vignette, so both messages below meet an
    // object that no longer exists.
    f.t.world.destroy(*f.vinjeta);
    f.t.world.send("GameplayKontroler", "IskljuciVinjetu");
    f.t.world.send("GameplayKontroler", "UkljuciVinjetu");
    EXPECT_FALSE(f.t.log.contains("error"));
}

}  // namespace
}  // namespace zb
