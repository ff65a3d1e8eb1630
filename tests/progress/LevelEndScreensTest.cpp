/*
 * Opens the screens that end a won and a lost battle in a small test world and checks what they
 * leave behind. The stars won come in through Session::current(), the tier and level through
 * preferences, so the fixture sets both before it switches the won screen on. Taps then go to
 * buttons by name, and results are read back from the preferences, the Session fields and which
 * objects are active.
 */
#include <gtest/gtest.h>

#include "foundation/ButtonLook.hpp"
#include "foundation/PrefKeys.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/UcitajSta.hpp"
#include "progress/LevelCleared.hpp"
#include "progress/LevelFailed.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

// Holds one won battle on tier 2 with its screen already open for one frame. A `stored` of -1
// leaves the star key absent, which is not the same as storing 0: one case checks with has() that
// nothing was written.
struct ClearedFixture {
    TestWorld t;
    LevelCleared* cleared = nullptr;
    GameObject *ekran, *oblaci, *sezdeseti;
    MessageRecorder* zvuci = nullptr;

    ClearedFixture(int level, int stars, int stored = -1) {
        Session::current().brojZvezdica = stars;
        Session::current().UcitajNivo = 0;
        t.prefs.setInt(keys::Tezina, 2);
        t.prefs.setInt(keys::TrenutniNivo, level);
        if (stored >= 0) t.prefs.setInt(keys::Zvezdice(2, level), stored);
        World& w = t.world;
        zvuci = &w.create("HolderZvuci")
                     .add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme"});
        w.create("GameplayKontroler")
            .add<MessageRecorder>(std::vector<std::string>{"UkljuciVinjetu", "IskljuciVinjetu"});
        oblaci = &w.create("oblaci");
        oblaci->setActive(false);
        sezdeseti = &w.create("SezdesetiEkran");
        sezdeseti->setActive(false);
        ekran = &w.create("LevelClearedEkran");
        // The screen stays inactive while its clouds, dialog, stars and buttons are wired up, so
        // that it opens with all of them in place.
        ekran->setActive(false);
        cleared = &ekran->add<LevelCleared>();
        cleared->Oblaci = oblaci;
        cleared->Pobedio50Ekran = sezdeseti;
        for (int i = 0; i < 3; ++i) {
            cleared->ZvezdeHolderi[static_cast<size_t>(i)] = &w.create("Zvezda", ekran);
            cleared->ZvezdeHolderi[static_cast<size_t>(i)]->setActive(false);
        }
        float x = -3;
        for (const char* name : {"ClearedMenuDugme", "ClearedRestartDugme", "ClearedNextDugme"}) {
            GameObject& b = w.create(name, ekran);
            // x runs -1, 1, 3, which keeps the three buttons apart, so a tap on one does not land
            // on another.
            b.localPosition = {x += 2, 0, 0};
            ButtonLook::makeButton(b, 1, 1);
        }
        ekran->setActive(true);
        t.frames(1);
    }
    int shown() const {
        int n = 0;
        for (GameObject* z : cleared->ZvezdeHolderi) n += z->activeSelf() ? 1 : 0;
        return n;
    }
    void tap(const char* name) { t.tap(*t.world.find(name)); }
};

TEST(LevelCleared, ThreeStarsComeOneByOneWithTheirSoundsAndAreKept) {
    ClearedFixture f(14, 3);
    EXPECT_EQ(f.shown(), 1);
    EXPECT_EQ(f.zvuci->received, std::vector<std::string>{"PustiZvukDugme:9"});
    // Stored as the screen opens: the animation only shows the count.
    EXPECT_EQ(f.t.prefs.getInt("ZvezdiceT2N14"), 3);
    // The second star is due between 0.6 and 0.7 s after the opening frame, the third by 1.37 s.
    f.t.seconds(0.6);
    EXPECT_EQ(f.shown(), 1);
    f.t.seconds(0.1);
    EXPECT_EQ(f.shown(), 2);
    f.t.seconds(0.67);
    EXPECT_EQ(f.shown(), 3);
    EXPECT_EQ(f.zvuci->received, (std::vector<std::string>{"PustiZvukDugme:9", "PustiZvukDugme:10",
                                                           "PustiZvukDugme:11"}));
    EXPECT_EQ(f.t.prefs.getInt("ZvezdiceT2N14"), 3);
    EXPECT_EQ(Session::current().brojZvezdica, 3);
    f.t.seconds(1.0);
    // The session's count is cleared only after the last star: it still read 3 just above.
    EXPECT_EQ(Session::current().brojZvezdica, 0);
}

TEST(LevelCleared, OnlyABetterResultIsStoredAndNoStarsStoreNothing) {
    struct Case {
        int stars, stored, kept;
    };
    for (Case c : {Case{2, 3, 3}, Case{2, -1, 2}, Case{3, 1, 3}, Case{0, -1, -1}}) {
        ClearedFixture f(7, c.stars, c.stored);
        f.t.seconds(3);
        // The screen shows this battle's stars even when a better result stays stored: 2 over a
        // stored 3 shows 2 and keeps 3.
        EXPECT_EQ(f.shown(), c.stars);
        if (c.kept < 0) {
            EXPECT_FALSE(f.t.prefs.has("ZvezdiceT2N7"));
        } else {
            EXPECT_EQ(f.t.prefs.getInt("ZvezdiceT2N7"), c.kept) << c.stars << " over " << c.stored;
        }
        EXPECT_FALSE(f.t.prefs.has("ZvezdiceT1N7"));
    }
}

TEST(LevelCleared, NextCountsOnceAndTheLastLevelOpensTheClosingDialog) {
    ClearedFixture f(9, 1);
    f.tap("ClearedNextDugme");
    // The second tap comes while the clouds are already up and must not count again: level 9
    // becomes 10, not 11.
    f.tap("ClearedNextDugme");
    EXPECT_EQ(f.t.prefs.getInt(keys::TrenutniNivo), 10);
    EXPECT_EQ(Session::current().UcitajNivo, 2);
    EXPECT_TRUE(f.oblaci->activeSelf());

    // Level 60 has no successor, so the number stays, the dialog replaces the screen and no
    // transition starts.
    ClearedFixture last(60, 2);
    last.tap("ClearedNextDugme");
    EXPECT_EQ(last.t.prefs.getInt(keys::TrenutniNivo), 60);
    EXPECT_TRUE(last.sezdeseti->activeSelf());
    EXPECT_FALSE(last.ekran->activeSelf());
    EXPECT_FALSE(last.oblaci->activeSelf());
}

TEST(LevelEndScreens, MenuButtonsChooseTheMenuStateAndRestartsReloadTheBattle) {
    ClearedFixture f(4, 3);
    // Starts from 5 so that the 0 expected after the tap has to be written by the button.
    Session::current().pomStanje = 5;
    f.tap("ClearedMenuDugme");
    EXPECT_EQ(Session::current().pomStanje, 0);
    EXPECT_EQ(Session::current().UcitajNivo, 1);

    TestWorld t;
    GameObject& oblaci = t.world.create("oblaci");
    oblaci.setActive(false);
    GameObject& ekran = t.world.create("LevelFailedEkran");
    ekran.add<LevelFailed>().Oblaci = &oblaci;
    GameObject& menu = t.world.create("FailedMenuDugme", &ekran);
    ButtonLook::makeButton(menu, 1, 1);
    GameObject& retry = t.world.create("FailedRestartDugme", &ekran);
    // Moved off the origin, where the menu button sits, so the two do not cover each other.
    retry.localPosition = {3, 0, 0};
    ButtonLook::makeButton(retry, 1, 1);
    t.frames(1);
    t.tap(menu);
    // The lost screen chooses menu state 5 where the won screen chose 0.
    EXPECT_EQ(Session::current().pomStanje, 5);
    EXPECT_EQ(Session::current().UcitajNivo, 1);
    EXPECT_TRUE(oblaci.activeSelf());
    oblaci.setActive(false);  // that transition over: the screen is shown again
    t.tap(retry);
    EXPECT_EQ(Session::current().UcitajNivo, 2);
}

}  // namespace
}  // namespace zb
