/*
 * Follows a single enemy through walking, wounds, both kinds of death, the dinosaur's stands and
 * reaching the hero. EnemyFixture hangs it under a recorder instead of the real wave, so its
 * reports can be read directly. "Damage" is the ordinary hit, after which a killed enemy is
 * destroyed, while "Damage2" is the timed one, which sends it back to the far end. The enemy has
 * to be active and have its speed before it walks.
 */
#include <gtest/gtest.h>

#include "battle/WaveFixture.hpp"
#include "foundation/Session.hpp"
#include "menus/SettingsMeni.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;
using test::WaveFixture;

// One enemy as a child of a recorder standing in for the wave's object.
struct EnemyFixture {
    TestWorld t;
    GameObject* cale = nullptr;
    MessageRecorder* wave = nullptr;
    MessageRecorder* zvuci = nullptr;
    GameObject* enemy = nullptr;
    Neprijatelj* n = nullptr;

    // A health of 0 keeps the value that the kind brings with it. Health and position are set
    // while the enemy is not yet active, so its first frame already starts from them.
    EnemyFixture(char kind, float x, int health = 0) {
        Session::current().Zvuci = true;
        zvuci = &t.world.create("HolderZvuci")
                     .add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme"});
        cale = &t.world.create("EnemiesKontroler");
        wave = &cale->add<MessageRecorder>(std::vector<std::string>{"UmreoNeko", "IzgubioSi"});
        enemy = &WaveFixture::enemy(t.world, *cale, "Neprijatelj", kind);
        n = enemy->get<Neprijatelj>();
        if (health) n->Health = health;
        enemy->setPosition({x, 0.6f, 0});
        enemy->setActive(true);
        enemy->send("PodesiBrzinu", 0.8f);
        t.frames(1);
    }
    Animator& visual() const { return *enemy->children().front()->animator(); }
    // The child shown when the enemy is hit; a kill leaves it on, while a wound turns it off again
    // soon after.
    GameObject& efekat() const { return *enemy->child("Efekat"); }
};

TEST(Neprijatelj, AnOrdinaryKillSoundsLeavesTheWaveReportsAndIsDestroyedLater) {
    EnemyFixture f('d', 5);
    // The reference turns false once the object is destroyed, so it can be tested after that,
    // unlike the plain pointer.
    ObjectRef ref = f.enemy->ref();
    f.enemy->send("Damage", 1);
    EXPECT_EQ(f.zvuci->received, std::vector<std::string>{"PustiZvukDugme:15"});
    // A killed enemy leaves the wave at once, long before it is destroyed, so the wave's child
    // list holds only living ones.
    EXPECT_EQ(f.enemy->parent(), nullptr);
    EXPECT_TRUE(f.cale->children().empty());
    EXPECT_EQ(f.wave->received, std::vector<std::string>{"UmreoNeko:1"});
    EXPECT_TRUE(f.visual().getBool("Umri"));
    EXPECT_TRUE(f.efekat().activeSelf());
    float x = f.enemy->position().x;
    // The body stays for about two seconds: still there after 1.9 s and gone after 2.1 s.
    f.t.seconds(1.9);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(f.enemy->position().x, x);  // a dying enemy does not walk
    f.t.seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST(Neprijatelj, AWoundedDinosaurFlashesAndAWoundedCavemanShowsNothing) {
    EnemyFixture dino('d', 5, 2);
    dino.enemy->send("Damage", 1);
    EXPECT_EQ(dino.n->Health, 1);
    EXPECT_TRUE(dino.efekat().activeSelf());
    EXPECT_TRUE(dino.zvuci->received.empty());
    EXPECT_EQ(dino.enemy->parent(), dino.cale);
    dino.t.seconds(0.35);
    EXPECT_FALSE(dino.efekat().activeSelf());

    EnemyFixture caveman('p', 5, 2);
    caveman.enemy->send("Damage", 1);
    EXPECT_EQ(caveman.n->Health, 1);
    EXPECT_FALSE(caveman.efekat().activeSelf());
}

TEST(Neprijatelj, ATimedKillComesBackAtTheFarEndWithOneHealthAndItsSpeed) {
    EnemyFixture f('p', 5);
    // A second child is needed to see the order: the killed enemy must come back behind it, as the
    // last of the wave.
    GameObject& other = WaveFixture::enemy(f.t.world, *f.cale, "Drugi", 'p');
    other.setActive(true);
    f.enemy->send("Damage2", 1);
    EXPECT_TRUE(f.zvuci->received.empty());
    EXPECT_EQ(f.wave->received, std::vector<std::string>{"UmreoNeko:1"});
    EXPECT_EQ(f.cale->children().size(), 1u);
    f.t.seconds(1.01);
    ASSERT_EQ(f.cale->children().size(), 2u);
    EXPECT_EQ(f.cale->children().back(), f.enemy);
    EXPECT_NEAR(f.enemy->position().x, 1000.0f, 0.02f);
    EXPECT_EQ(f.n->Health, 1);
    EXPECT_FALSE(f.efekat().activeSelf());
    EXPECT_FALSE(f.visual().getBool("Umri"));
    EXPECT_FLOAT_EQ(f.n->Brzina, 0.8f);
    f.t.seconds(1);
    // One second at speed 0.8 takes it from 1000 to 999.2, so the speed has survived the death.
    EXPECT_NEAR(f.enemy->position().x, 999.2f, 0.05f);  // walking on
}

TEST(Neprijatelj, ADinosaurStandsToRoarThenBreathesAndATimedKillKeepsItStanding) {
    EnemyFixture f('d', 20);  // walks 1.7 s before each stand
    f.t.seconds(1.6);
    EXPECT_TRUE(f.n->hodaj);
    f.t.seconds(0.2);
    EXPECT_FALSE(f.n->hodaj);
    EXPECT_FLOAT_EQ(f.n->Brzina, 0);
    f.t.frames(1);
    EXPECT_EQ(f.visual().currentState(), "Richi");
    f.t.seconds(1.0);
    // The stand lasts about a second, then the next walk begins; the second stand must show the
    // breathing state and not the roar.
    EXPECT_TRUE(f.n->hodaj);
    f.t.seconds(1.8);
    f.t.frames(1);
    EXPECT_EQ(f.visual().currentState(), "Idle");  // the stands alternate

    // Killed while standing in the timed mode: back at the far end still standing.
    f.enemy->send("Damage2", 1);
    f.t.seconds(1.1);
    EXPECT_EQ(f.enemy->parent(), f.cale);
    EXPECT_FALSE(f.n->hodaj);
    EXPECT_FALSE(f.n->Moze);
    EXPECT_FLOAT_EQ(f.n->Brzina, 0);
    // The enemy came back stopped and with speed 0, so going on must also restore the speed it was
    // given.
    f.enemy->send("Kreni");
    EXPECT_TRUE(f.n->hodaj);
    EXPECT_FLOAT_EQ(f.n->Brzina, 0.8f);
}

TEST(Neprijatelj, ADinosaurFarRightWalksWithoutStands) {
    EnemyFixture f('d', 40);
    f.t.seconds(5);
    EXPECT_TRUE(f.n->hodaj);
    EXPECT_TRUE(f.n->Moze);
    // Five seconds at 0.8 cover 4 units, from 40 to 36. A single stand would leave it short of
    // that.
    EXPECT_NEAR(f.enemy->position().x, 36.0f, 0.05f);
}

TEST(Neprijatelj, StoppingFreezesTheVisualAndGoingOnRestartsTheWalk) {
    EnemyFixture f('d', 10);
    f.enemy->send("Stani");
    EXPECT_FALSE(f.n->hodaj);
    EXPECT_FALSE(f.visual().enabled);
    float x = f.enemy->position().x;
    // Longer than the 1.7 s of walking before a stand, so no timer left from before may set it
    // moving again.
    f.t.seconds(3);
    EXPECT_FLOAT_EQ(f.enemy->position().x, x);
    f.enemy->send("Kreni");
    EXPECT_TRUE(f.visual().enabled);
    EXPECT_TRUE(f.n->hodaj);
    f.t.seconds(0.5);
    EXPECT_LT(f.enemy->position().x, x - 0.3f);
}

TEST(Neprijatelj, PastTheHeroItReportsEveryFrameButNotWithoutAParent) {
    EnemyFixture f('p', -5.5f);
    f.t.seconds(0.5);
    size_t reports = f.wave->received.size();
    // Reports repeat while the enemy stays past the hero, so the receiver has to ignore the later
    // ones itself.
    EXPECT_GT(reports, 20u);
    EXPECT_EQ(f.wave->received.front(), "IzgubioSi:none");
    // Without a parent there is no wave to tell, and the count must stay as it was.
    f.enemy->setParent(nullptr);
    f.t.seconds(0.5);
    EXPECT_EQ(f.wave->received.size(), reports);
}

}  // namespace
}  // namespace zb
