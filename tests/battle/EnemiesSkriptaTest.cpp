/*
 * Drives the enemy wave controller through whole fights: laying out a level, the countdown, shots,
 * deaths, bosses, losing and reviving. WaveFixture starts a level from a tier and a level number,
 * and recorders in place of the neighbouring objects keep the messages the wave sends, so many
 * checks count those messages. Random values are queued where exact positions matter. Time has to
 * be advanced by hand between an action and its check, because shots, death reports and the win
 * arrive with a delay.
 */
#include <gtest/gtest.h>

#include "battle/WaveFixture.hpp"
#include "foundation/Session.hpp"

namespace zb {
namespace {

using test::WaveFixture;

// World x of the spot half a unit beyond the right border of the view, taken from screen pixel
// 1920. Enemies brought to the edge are expected here.
float rightEdge(const WaveFixture& f) {
    return f.t.world.camera().screenToWorld({1920, 0}).x + 0.5f;
}

TEST(EnemiesSkripta, CountdownTextAndTimedLevelIndex) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (Case c : {Case{75.5, "01:15:50"}, Case{30, "00:30:00"}, Case{0, "00:00:00"},
                   Case{150, "02:30:00"}, Case{9.99, "00:09:99"}})
        EXPECT_EQ(EnemiesSkripta::FormatSeconds(c.seconds), c.text) << c.seconds;

    // Timed levels are those ending in 3 or 7. The functions take a level counted from zero, so
    // level 57 is passed as 56 and gives index 11, the last entry of the timed tables.
    const int timed[] = {3, 7, 13, 17, 23, 27, 33, 37, 43, 47, 53, 57};
    for (int j = 0; j < 12; ++j) {
        EXPECT_TRUE(EnemiesSkripta::jeNaVreme(timed[j] - 1));
        EXPECT_EQ(EnemiesSkripta::indeksNaVreme(timed[j] - 1), j) << timed[j];
    }
    EXPECT_FALSE(EnemiesSkripta::jeNaVreme(4));
    EXPECT_EQ(EnemiesSkripta::VremeHard[11], 150);  // level 57 on Hard
    EXPECT_EQ(EnemiesSkripta::BrojNeprijateljaHard[57], 45);
}

TEST(EnemiesSkripta, NormalLevelOneLaysOutThreeEnemiesAndStartsTheFight) {
    WaveFixture f;
    f.t.random.queue(1);
    f.t.random.queue(2);
    f.t.random.queue(3);
    // These are the offsets of the three enemies from their regular places, which lie 9 apart. The
    // second stands at 24 + 4.2 = 28.2 and the third at 33 - 4.2 = 28.8; the first is moved to the
    // edge whatever its offset.
    for (float r : {0.0f, 4.2f, -4.2f}) f.t.random.queueReal(r);
    f.start(2, 1);

    auto wave = f.enemies();
    ASSERT_EQ(wave.size(), 3u);
    EXPECT_NEAR(wave[0]->position().x, rightEdge(f), 0.05f);  // the first one enters at once
    EXPECT_NEAR(wave[1]->position().x, 24 + 4.2f, 0.05f);
    EXPECT_NEAR(wave[2]->position().x, 33 - 4.2f, 0.05f);
    EXPECT_EQ(wave[0]->name(), "Dino0_0");
    EXPECT_EQ(wave[2]->name(), "Pracovek2_0");
    EXPECT_FLOAT_EQ(f.behaviourOf(wave[1])->Brzina2, 0.8f);
    EXPECT_EQ(f.gameplay->received, std::vector<std::string>{"UkljuciMatematiku:3"});
    EXPECT_EQ(f.oblaci->received, std::vector<std::string>{"Ugasi:none"});
    EXPECT_EQ(f.wave->TekstNivo->text, "Level 1");
    EXPECT_TRUE(f.wave->NivoBroj->activeInHierarchy());
    // The progress bar is 4.68 long and is split evenly, so each of three enemies is worth 1.56.
    EXPECT_FLOAT_EQ(f.wave->RazmakProgres, 4.68f / 3);
}

TEST(EnemiesSkripta, HardBossLevelWaitsForTheIntroductionWithTheBossFarBehind) {
    WaveFixture f;
    f.start(3, 10);
    auto wave = f.enemies();
    ASSERT_EQ(wave.size(), 15u);  // 14 and the boss of level 10
    EXPECT_EQ(wave.back()->name(), "Boss2");
    EXPECT_FLOAT_EQ(wave.back()->position().x, 1000.0f);
    EXPECT_FLOAT_EQ(f.behaviourOf(wave.back())->Brzina2, 1.2f);
    EXPECT_FLOAT_EQ(f.behaviourOf(wave[3])->Brzina2, 1.1f);
    // While the introduction is shown the wave's own object stays inactive, so the gameplay object
    // has not yet been told to start the equations.
    EXPECT_TRUE(f.specialInfo->activeInHierarchy());
    EXPECT_FALSE(f.talas->activeSelf());
    EXPECT_TRUE(f.gameplay->received.empty());

    f.t.seconds(3);  // nothing walks while the introduction is up
    EXPECT_FLOAT_EQ(wave.back()->position().x, 1000.0f);
}

TEST(EnemiesSkripta, TimedEasyLevelThreeCountsDownFromThirtySeconds) {
    WaveFixture f;
    f.start(1, 3);
    auto wave = f.enemies();
    ASSERT_EQ(wave.size(), 10u);
    // Enemy 5 has its regular place at 15 + 5 * 10 = 65. No offsets are queued here, so the
    // tolerance has to cover the random one.
    EXPECT_NEAR(wave[5]->position().x, 15 + 50, 4.71f);  // spacing 10
    EXPECT_EQ(f.wave->CounterText->text, "00:30:00");
    EXPECT_TRUE(f.wave->Counter->activeInHierarchy());
    EXPECT_FALSE(f.wave->Bar->activeInHierarchy());
    EXPECT_FALSE(f.wave->NivoBroj->activeInHierarchy());  // no caption on timed levels
    EXPECT_EQ(f.gameplay->received, std::vector<std::string>{"UkljuciMatematiku:100"});
    EXPECT_EQ(f.generator->received, std::vector<std::string>{"UkljuciNavreme:none"});

    f.t.seconds(10);
    EXPECT_NEAR(f.wave->TrenutnoVreme, 20.0, 0.05);
}

TEST(EnemiesSkripta, ALevelOutsideTheMapPlaysAsLevelOne) {
    WaveFixture none;
    none.start(2, 0);
    EXPECT_EQ(none.wave->Nivo, 0);
    EXPECT_EQ(none.enemies().size(), 3u);

    WaveFixture beyond;
    // Forty kinds in every store, so a wave of three shows that the level read as 1 sets the count
    // and not the length of the string.
    beyond.kinds[0] = beyond.kinds[1] = beyond.kinds[2] = std::string(40, 'd');
    beyond.start(2, 99);  // a damaged store: read as level 1, as every other reader does
    EXPECT_EQ(beyond.wave->Nivo, 0);
    EXPECT_EQ(beyond.enemies().size(), 3u);
    EXPECT_TRUE(beyond.t.log.contains("stored TrenutniNivo = 99 is outside 1..60; read as 1"));
}

TEST(EnemiesSkripta, TimedWaveFallsBackToTheThirdStoreThenSkips) {
    WaveFixture f;
    f.kinds[0] = "";
    f.kinds[1] = "";
    // Only the third store holds kinds. A wave of three shows that both empty stores were passed
    // over and that the short string limits the wave.
    f.kinds[2] = "ppp";
    f.start(2, 7);
    EXPECT_EQ(f.enemies().size(), 3u);
    EXPECT_EQ(f.gameplay->received, std::vector<std::string>{"UkljuciMatematiku:100"});
}

TEST(EnemiesSkripta, APausedCountdownResumesFromTheValueItShowed) {
    WaveFixture f;
    f.start(2, 13);  // 50 s on Normal
    f.t.seconds(5);
    // What the answer panel does when it pauses and resumes the battle.
    f.wave->Stani();
    f.wave->VremePocetakPauze = f.t.world.time();
    Session::current().Pauza = true;
    std::string shown = f.wave->CounterText->text;
    f.t.seconds(20);
    EXPECT_EQ(f.wave->CounterText->text, shown);
    Session::current().Pauza = false;
    f.wave->Kreni();
    // The countdown runs on world time, which goes on during the pause, so the paused span has to
    // be added here. After 5 s of play 50 - 5 = 45 remain; without this line the 20 paused seconds
    // would be taken off as well.
    f.wave->VremeUPauzi += f.t.world.time() - f.wave->VremePocetakPauze;
    f.t.frames(2);
    EXPECT_NEAR(f.wave->TrenutnoVreme, 45.0, 0.1);
}

TEST(EnemiesSkripta, AWinByTheClockIsNotUndoneByALaterLoss) {
    WaveFixture f;
    f.start(1, 3);
    f.t.seconds(30.1);
    EXPECT_EQ(f.wave->CounterText->text, "00:00:00");
    EXPECT_TRUE(f.wave->presao);
    EXPECT_EQ(f.count(f.generator, "SpustiDole:none"), 1);

    // The clock has already won the level, so this loss must change nothing: no death flags, no
    // failure screen, and the win still arrives about a second later.
    f.talas->send("IzgubioSi");
    EXPECT_FALSE(f.wave->mrtav);
    EXPECT_FALSE(Session::current().PrivremenoMrtav);
    EXPECT_FALSE(f.failed->activeInHierarchy());
    f.t.seconds(1.1);
    EXPECT_EQ(f.count(f.gameplay, "Pobedio:none"), 1);
    EXPECT_TRUE(f.t.world.find("Decko")->animator()->currentState() == "Pobeda");
}

TEST(EnemiesSkripta, TheShotAtTheLastEnemyAnnouncesTheEndOnlyWhenItWillKill) {
    struct Case {
        std::string kinds;
        bool presao;
    };
    // A "p" or "d" dies from one shot, so a shot at the last one is announced as the end. A "D"
    // survives its first hit, and with "pp" another enemy remains, so neither is announced.
    for (const Case& c : {Case{"p", true}, Case{"d", true}, Case{"D", false}, Case{"pp", false}}) {
        WaveFixture f;
        f.kinds[0] = f.kinds[1] = f.kinds[2] = c.kinds + c.kinds + c.kinds;
        f.start(2, 1);
        auto wave = f.enemies();
        // Level 1 lays out three enemies whatever the kinds, so the surplus is detached until only
        // the wanted number is left in the wave.
        for (size_t i = c.kinds.size(); i < wave.size(); ++i) wave[i]->setParent(nullptr);
        ASSERT_EQ(f.enemies().size(), c.kinds.size());
        f.wave->Pogodio();
        EXPECT_EQ(f.count(f.generator, "PresaoJe:none"), c.presao ? 1 : 0) << c.kinds;
    }
}

TEST(EnemiesSkripta, TwoQuickRightAnswersMergeIntoOneShot) {
    WaveFixture f;
    f.kinds[0] = f.kinds[1] = f.kinds[2] = "DDDD";
    f.start(2, 2);
    // With the wave stopped the distance stays the same, and only the timing of the two answers
    // matters.
    f.wave->Stani();
    GameObject* front = f.enemies().front();
    f.wave->Pogodio();
    f.t.seconds(0.3);
    f.wave->Pogodio();
    f.t.seconds(3);
    // A "D" takes two hits, so a second hit would have brought the health to 0.
    EXPECT_EQ(f.behaviourOf(front)->Health, 1);  // one flight, one hit
    EXPECT_FALSE(f.wave->LetiMetak);
    EXPECT_FALSE(f.wave->Metak->activeSelf());
    EXPECT_EQ(f.wave->Metak->position().x, f.wave->PocetnaMetak.x);
}

TEST(EnemiesSkripta, DeathsReportTheEnemiesLeftAndTheLastOneWins) {
    WaveFixture f;
    f.start(2, 1);
    // Shoots the front enemy and waits until it has left the wave. The death leaves the child list
    // at once but is reported a little later, so the messages can be counted only after the extra
    // frames.
    auto pobij = [&] {
        size_t before = f.enemies().size();
        f.wave->Pogodio();
        ASSERT_TRUE(f.runUntil([&] { return f.enemies().size() < before; }));
        f.t.frames(7);  // the wave hears of it 0.1 s later
    };
    pobij();
    EXPECT_EQ(f.count(f.generator, "DvaOstala:none"), 1);
    EXPECT_EQ(f.count(f.generator, "NoviNeprijatelj:none"), 1);
    // The bar starts at -2.34 and moves one share for each death: after the first of three it
    // heads for -2.34 + 1.56 = -0.78.
    EXPECT_NEAR(f.wave->MrdajProgresKa.x, -2.34f + 4.68f / 3, 0.05f);
    pobij();
    EXPECT_EQ(f.count(f.generator, "JedanOstao:none"), 1);
    EXPECT_EQ(f.count(f.generator, "PocelaKraljica:none"), 0);
    pobij();
    EXPECT_EQ(f.count(f.generator, "SviPobijeni:none"), 1);
    // The last death is reported at once, but the win is held back and arrives within the next
    // second.
    EXPECT_EQ(f.count(f.gameplay, "Pobedio:none"), 0);
    f.t.seconds(1);
    EXPECT_EQ(f.count(f.gameplay, "Pobedio:none"), 1);
    EXPECT_EQ(f.count(f.zvuci, "PustiPresao:0"), 1);
}

TEST(EnemiesSkripta, TheBossAloneShakesTheCameraAndEntersAtTheEdge) {
    WaveFixture f;
    f.start(1, 20);            // Easy level 20: one enemy, then the boss
    f.talas->setActive(true);  // as the introduction's button does
    ASSERT_EQ(f.enemies().size(), 2u);
    GameObject* boss = f.enemies().back();
    f.wave->Pogodio();
    ASSERT_TRUE(f.runUntil([&] { return f.enemies().size() == 1; }));
    // The child list is already shorter, but the wave has not yet heard of the death, so the boss
    // is not announced before the frames below have run.
    EXPECT_EQ(f.count(f.generator, "PocelaKraljica:none"), 0);
    f.t.frames(7);
    EXPECT_EQ(f.count(f.generator, "PocelaKraljica:none"), 1);
    EXPECT_EQ(f.count(f.generator, "JedanOstao:none"), 1);
    EXPECT_NEAR(boss->position().x, rightEdge(f) + 1, 0.05f);  // it walked one frame since
    EXPECT_EQ(f.count(f.zvuci, "BossFight:none"), 0);
    f.t.seconds(0.5);
    EXPECT_EQ(f.count(f.zvuci, "BossFight:none"), 1);
    EXPECT_EQ(f.shake->currentState(), "Tresi");
}

TEST(EnemiesSkripta, AKillWithTheOthersOffScreenBringsTheNextToTheEdge) {
    WaveFixture f;
    f.start(2, 2);  // four enemies, 9 apart
    // Stopped so that the enemies do not walk during the shot; any change of position then comes
    // from the wave moving them up.
    f.wave->Stani();
    auto wave = f.enemies();
    float gap = wave[2]->position().x - wave[1]->position().x;
    f.wave->Pogodio();
    ASSERT_TRUE(f.runUntil([&] { return f.enemies().size() == 3; }));
    f.t.frames(7);
    EXPECT_NEAR(wave[1]->position().x, rightEdge(f), 0.01f);
    EXPECT_NEAR(wave[2]->position().x - wave[1]->position().x, gap,
                0.01f);  // the others come along
}

TEST(EnemiesSkripta, TheHeroReachedStopsTheWaveOnceAndTheReviveGoesOnFromTheEdge) {
    WaveFixture f;
    f.start(2, 1);
    GameObject* front = f.enemies().front();
    // Puts the front enemy past the hero's line without waiting for it to walk there.
    front->setPosition({-5.58f, front->position().y, 0});
    f.t.frames(3);  // the front enemy reports every frame until it is stopped
    EXPECT_TRUE(f.wave->mrtav);
    EXPECT_TRUE(Session::current().PrivremenoMrtav);
    // Several reports arrive in those frames, so a count of one for the vignette, the sound and
    // the lowered panel shows that the later ones are ignored.
    EXPECT_EQ(f.count(f.gameplay, "UkljuciVinjetu:none"), 1);
    EXPECT_EQ(f.count(f.zvuci, "PustiZvukDugme:3"), 1);
    EXPECT_EQ(f.count(f.generator, "SpustiDole:none"), 1);
    EXPECT_TRUE(f.failed->activeInHierarchy());
    EXPECT_NEAR(front->position().x, rightEdge(f), 0.01f);
    EXPECT_FALSE(f.behaviourOf(front)->hodaj);

    f.t.seconds(2);
    EXPECT_NEAR(front->position().x, rightEdge(f), 0.01f);
    // This answer replaces the failure screen with the one that offers to continue.
    f.talas->send("ProverioSve", std::string("ImaReklame"));
    EXPECT_TRUE(f.continueEkran->activeInHierarchy());
    EXPECT_FALSE(f.failed->activeInHierarchy());

    f.wave->Ozivi();
    EXPECT_FALSE(Session::current().PrivremenoMrtav);
    // The two seconds between the loss and the revive are booked as paused time, so they do not
    // count as play.
    EXPECT_NEAR(f.wave->VremeUPauzi, 2.0, 0.05);
    f.t.seconds(1);
    EXPECT_LT(front->position().x, rightEdge(f) - 0.3f);
}

}  // namespace
}  // namespace zb
