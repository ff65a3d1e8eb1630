/*
 * Tests the answer panel in a complete battle scene: stars, answer statistics, taps, pausing and
 * the placing of answers. BattleSceneFixture builds the scene for a tier and a level and supplies
 * the helpers that wait for the raised panel and tap a right or wrong button. An answer is only
 * possible while the panel is up, so taps follow waitForPanel or go through answer. Other events
 * are sent to the panel by message, as the wave would send them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "battle/BattleSceneFixture.hpp"
#include "foundation/Session.hpp"

namespace zb {
namespace {

using test::BattleSceneFixture;

TEST(AnswerPanel, StarsOfAnOrdinaryLevelFollowTheMissesByTier) {
    struct Case {
        int tier, misses, stars;
    };
    // Tier 1 forgives one miss, so 0 and 1 give three stars, 2 gives two and 3 gives one. In tiers
    // 2 and 3 the first miss already costs a star.
    for (Case c : {Case{1, 0, 3}, Case{1, 1, 3}, Case{1, 2, 2}, Case{1, 3, 1}, Case{2, 0, 3},
                   Case{2, 1, 2}, Case{2, 2, 1}, Case{3, 1, 2}}) {
        BattleSceneFixture f(c.tier, 1);
        f.panel->BrojPromashaja = c.misses;
        // The reports of the last three deaths, in the order the wave sends them; together they
        // settle the stars of an ordinary level.
        for (const char* m : {"DvaOstala", "JedanOstao", "SviPobijeni"})
            f.t.world.send("GeneratorJednacine", m);
        EXPECT_EQ(Session::current().brojZvezdica, c.stars) << c.tier << " " << c.misses;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(f.starShown(k), k <= c.stars) << c.tier << " " << c.misses << " " << k;
    }
}

TEST(AnswerPanel, StarsOfATimedLevelFallWithTheMissesByTier) {
    struct Case {
        int tier;
        std::vector<int> starsAfterEachMiss;
    };
    // A timed level starts with three stars and loses them along the way. Tier 1 drops to two at
    // the second miss and to one at the fourth, tier 2 at the first and the third, and the fifth
    // miss still leaves one star.
    for (const Case& c : {Case{1, {3, 2, 2, 1, 1}}, Case{2, {2, 2, 1, 1, 1}}}) {
        BattleSceneFixture f(c.tier, 3);
        EXPECT_TRUE(f.panel->NaVreme);
        EXPECT_EQ(Session::current().brojZvezdica, 3);
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(f.starShown(k));
        for (size_t miss = 0; miss < c.starsAfterEachMiss.size(); ++miss) {
            // A new enemy makes the next miss count again; without this message the later misses
            // of the loop would be ignored.
            f.t.world.send("GeneratorJednacine", "NoviNeprijatelj");
            ASSERT_TRUE(f.answer(false));
            if (miss == 0) {
                ASSERT_TRUE(f.answer(false));  // a second miss at the same enemy is not counted
            }
            int stars = c.starsAfterEachMiss[miss];
            EXPECT_EQ(f.panel->BrojPromashaja, static_cast<int>(miss) + 1);
            EXPECT_EQ(Session::current().brojZvezdica, stars) << c.tier << " miss " << miss + 1;
            EXPECT_TRUE(f.starShown(1));
            EXPECT_EQ(f.starShown(2), stars >= 2);
            EXPECT_EQ(f.starShown(3), stars >= 3);
        }
    }
}

TEST(AnswerPanel, AnswerCountersStopAtTheTop) {
    BattleSceneFixture f(2, 1);
    ASSERT_TRUE(f.waitForPanel());
    // One more right answer would overflow the int, so the counter has to stay where it is.
    f.t.prefs.setInt("Tacni0", INT_MAX);
    f.tapSlot(f.panel->TacanPozicija);
    EXPECT_EQ(f.t.prefs.getInt("Tacni0"), INT_MAX);
}

TEST(AnswerPanel, ARightAnswerShootsCountsAndTakesNoSecondTap) {
    BattleSceneFixture f(2, 1);
    ASSERT_TRUE(f.waitForPanel());
    EXPECT_TRUE(f.gore());
    int right = f.panel->TacanPozicija;
    f.tapSlot(right);
    EXPECT_EQ(f.t.prefs.getInt("Tacni0"), 1);
    EXPECT_EQ(f.t.world.find("Decko")->animator()->currentState(), "Puca");
    EXPECT_FALSE(f.tapPoint((right + 1) % 3));  // every answer button is off until the next raise
    f.t.seconds(0.5);
    EXPECT_TRUE(f.wave->LetiMetak);
    EXPECT_FALSE(f.gore());
    EXPECT_EQ(f.count("PustiZvukDugme:12"), 1);  // the shot sounds at 0.4 and 0.55 s
    f.t.seconds(0.1);
    EXPECT_EQ(f.count("PustiZvukDugme:12"), 2);
    // Waiting for the next equation gives a second tap time to show up in the counters, and they
    // still hold a single answer.
    ASSERT_TRUE(f.waitForPanel(2));
    EXPECT_EQ(f.t.prefs.getInt("Tacni0"), 1);
    EXPECT_EQ(f.t.prefs.getInt("Netacni0"), 0);
}

TEST(AnswerPanel, AWrongAnswerShowsTheRightOneAndCountsOneMissPerEnemy) {
    BattleSceneFixture f(2, 1);
    ASSERT_TRUE(f.answer(false));
    EXPECT_EQ(f.count("PustiZvukDugme:4"), 1);
    // After a miss the right button plays its animation, so the player sees which answer it was.
    EXPECT_TRUE(f.button(f.panel->TacanPozicija)->animation()->isPlaying("TacanOdgovor"));
    // The pressed button gets the red rim, the others none, until the next equation.
    int pressed = (f.panel->TacanPozicija + 1) % 3;
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(f.button(slot)->child("Pogresno")->activeSelf(), slot == pressed) << slot;
    f.t.seconds(1.0);
    EXPECT_FALSE(f.button(pressed)->child("Pogresno")->activeSelf());
    EXPECT_EQ(f.t.prefs.getInt("Netacni0"), 1);
    EXPECT_EQ(f.panel->BrojPromashaja, 1);
    EXPECT_FALSE(f.wave->LetiMetak);
    // A second miss at the same enemy raises the stored statistic to 2 but not the miss count that
    // decides the stars.
    ASSERT_TRUE(f.answer(false));
    EXPECT_EQ(f.panel->BrojPromashaja, 1);
    EXPECT_EQ(f.t.prefs.getInt("Netacni0"), 2);
    f.t.world.send("GeneratorJednacine", "NoviNeprijatelj");
    ASSERT_TRUE(f.answer(false));
    EXPECT_EQ(f.panel->BrojPromashaja, 2);
}

TEST(AnswerPanel, AnswersCountInTheSlotOfTheirOperationAndOption) {
    BattleSceneFixture f(2, 1);
    GeneratorJednacine& g = *f.panel;
    struct Case {
        int operation;
        bool decimal;
        int option;
        const char* key;  // "" when nothing is counted
    };
    // Each operation has its own run of slots: addition from 0, subtraction from 5, multiplication
    // from 10 and division from 13. Division with option 2 therefore lands in 13 + 2 = 15. The
    // decimal flag overrides the option, so addition gives 4 although the option is 2.
    // Multiplication has slots 10 to 12 only, and option 3 must count nothing, as 13 already
    // belongs to division.
    for (Case c :
         {Case{0, true, 2, "Tacni4"}, Case{0, false, 3, "Tacni3"}, Case{1, true, 3, "Tacni9"},
          Case{1, false, 1, "Tacni6"}, Case{2, false, 0, "Tacni10"}, Case{2, false, 3, ""},
          Case{3, false, 2, "Tacni15"}}) {
        // All slots are cleared for each case, so the sum below also catches a count that went
        // into a wrong slot.
        for (int n = 0; n < 16; ++n) f.t.prefs.deleteKey(keys::Tacni(n));
        g.pomOperation = c.operation;
        g.Decimalni = g.DecimalniOduzimanje = c.decimal;
        Session::current().TezinaSabiranje = Session::current().TezinaOduzimanje = c.option;
        Session::current().TezinaMnozenje = Session::current().TezinaDeljenje = c.option;
        g.Statistika(true);
        int counted = 0;
        for (int n = 0; n < 16; ++n) counted += f.t.prefs.getInt(keys::Tacni(n));
        EXPECT_EQ(counted, *c.key ? 1 : 0) << c.operation << " " << c.option;
        if (*c.key) {
            EXPECT_EQ(f.t.prefs.getInt(c.key), 1);
        }
    }
}

TEST(AnswerPanel, TheBackKeyAndThePauseButtonPauseAndResumingBringsAFreshEquation) {
    BattleSceneFixture f(2, 1);
    ASSERT_TRUE(f.waitForPanel());
    GameObject* front = f.wave->gameObject().children().front();
    f.t.world.input().backReleased = true;
    f.t.frames(1);
    EXPECT_TRUE(Session::current().Pauza);
    EXPECT_TRUE(f.t.world.find("PauzaEkran"));
    EXPECT_FALSE(f.gore());
    float x = front->position().x;
    f.t.seconds(2);
    EXPECT_FLOAT_EQ(front->position().x, x);

    // The panel logs this text once for each equation it shows, so the growth of the count is the
    // number of new equations.
    size_t shown = f.t.log.count("pozicija je ");
    f.t.world.input().backReleased = true;  // the pause screen takes this one and resumes
    f.t.frames(1);
    EXPECT_FALSE(Session::current().Pauza);
    EXPECT_FALSE(f.t.world.find("PauzaEkran"));
    EXPECT_EQ(f.t.log.count("pozicija je "), shown + 1);
    // The paused time is handed to the wave on resuming, so that it is not taken for play.
    EXPECT_NEAR(f.wave->VremeUPauzi, 2.0, 0.05);
    ASSERT_TRUE(f.waitForPanel());
    EXPECT_LT(front->position().x, x);

    // Once the last shot is on its way the back key no longer pauses; the button still does.
    f.t.world.send("GeneratorJednacine", "PresaoJe");
    f.t.world.input().backReleased = true;
    f.t.frames(1);
    EXPECT_FALSE(Session::current().Pauza);
    f.t.tap(*f.t.world.find("PauzaDugme"));
    EXPECT_TRUE(Session::current().Pauza);
    EXPECT_TRUE(f.t.world.find("PauzaEkran"));
}

// Three fights go to the background: one in progress, one lost and one won. Only the first may
// open the pause screen, and coming back must not close it, since the player resumes by hand.
TEST(AnswerPanel, GoingToTheBackgroundPausesOnlyAFightInProgress) {
    {
        BattleSceneFixture f(2, 1);
        f.t.world.applicationPaused(true);
        EXPECT_TRUE(f.t.world.find("PauzaEkran"));
        f.t.world.applicationPaused(false);
        EXPECT_TRUE(f.t.world.find("PauzaEkran"));
    }
    {
        BattleSceneFixture f(2, 1);
        f.wave->IzgubioSi();
        f.t.world.applicationPaused(true);
        EXPECT_FALSE(f.t.world.find("PauzaEkran"));
    }
    {
        BattleSceneFixture f(2, 1);
        f.t.world.send("GeneratorJednacine", "PobedioSi");
        f.t.world.applicationPaused(true);
        EXPECT_FALSE(f.t.world.find("PauzaEkran"));
        // The won scene is left about a second later, and the panel goes with it.
        f.t.seconds(1.1);
        EXPECT_FALSE(f.t.world.find("GeneratorJednacine"));
    }
}

TEST(AnswerPanel, AfterTheLastShotNewEquationsShowButThePanelStaysDown) {
    BattleSceneFixture f(2, 1);
    ASSERT_TRUE(f.waitForPanel());
    f.t.world.send("GeneratorJednacine", "PresaoJe");
    ASSERT_TRUE(f.answer(true));
    size_t shown = f.t.log.count("pozicija je ");
    f.t.seconds(2);
    // One equation is still made after the shot, but the panel is not raised for it, so its
    // buttons cannot be tapped.
    EXPECT_EQ(f.t.log.count("pozicija je "), shown + 1);
    EXPECT_FALSE(f.gore());
    EXPECT_FALSE(f.tapPoint(0));
}

TEST(AnswerPanel, TheRightAnswerLandsOnEverySlotAndTheWrongOnesInEitherOrder) {
    BattleSceneFixture f(2, 1);
    int slots[3] = {};
    int inOrder = 0;
    const int n = 900;
    for (int i = 0; i < n; ++i) {
        // "R" is the right answer, "A" and "B" are the wrong ones. Letters make it easy to see
        // where each text has landed.
        f.t.world.send("GeneratorJednacine", "PrimiRezultat",
                       Value::Strings{"R", "A", "B", "1 + 2"});
        ++slots[f.panel->TacanPozicija];
        std::string texts = f.panel->Rez1->text + f.panel->Rez2->text + f.panel->Rez3->text;
        // With the right answer removed, "AB" or "BA" remains, which is the order of the two wrong
        // ones.
        texts.erase(texts.find('R'), 1);
        inOrder += texts == "AB" ? 1 : 0;
        EXPECT_EQ(f.panel->rez22->text, f.panel->Rez2->text);
    }
    // Each slot should come up about 300 times in 900 draws. The standard deviation is about 14,
    // so a margin of 60 fails only when the choice is really uneven; the 70 around 450 below works
    // the same way.
    for (int s : slots) EXPECT_NEAR(s, n / 3, 60);
    EXPECT_NEAR(inOrder, n / 2, 70);
    EXPECT_EQ(f.panel->jed2->text, "1 + 2");
}

}  // namespace
}  // namespace zb
