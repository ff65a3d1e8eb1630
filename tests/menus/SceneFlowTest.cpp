/*
 * Follows the cloud transition through small hand-made scenes, then checks what the first launch
 * stores. Activating the clouds in scene 2 makes them persistent and, about a second later, leads
 * to scene 3, where UcitajSta goes on to the scene in Session's UcitajNivo. There OpensClouds
 * sends the message that opens the clouds that travelled, and they are destroyed after opening.
 * The launch test needs no world, only a preference store in memory.
 */
#include <gtest/gtest.h>

#include "engine/MemoryPreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/Medjuscena.hpp"
#include "menus/UcitajSta.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

// Opens whatever cloud transition came along, as the battle's wave does once it is laid out.
class OpensClouds : public Behaviour {
public:
    void start() override { send("oblaci", "Ugasi"); }
};

// Makes a transition with just enough animator to follow: its states have no clips, because the
// test asks only for the current state's name. It is left inactive, since switching it on is what
// starts the closing.
GameObject& clouds(World& w) {
    GameObject& o = w.create("oblaci");
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Zatvoreno", {}}, {"Otvara", {}}};
    controller->triggers = {"Otvori"};
    controller->transitions = {{"", "Otvara", "Otvori", true}};
    o.add<Medjuscena>().MojAnimator = &o.addAnimator(controller);
    o.setActive(false);
    return o;
}

TEST(SceneFlow, TheCloudsCloseTravelThroughTheIntermediateSceneAndOpenInTheNext) {
    TestWorld t;
    auto& zvuci = t.world.create("HolderZvuci")
                      .add<MessageRecorder>(std::vector<std::string>{"PustiZvukDugme"});
    zvuci.gameObject().markPersistent();
    std::vector<int> built;
    t.world.setSceneBuilder([&](World& w, int scene) {
        built.push_back(scene);
        if (scene == 3) {
            w.create("UcitajSta").add<UcitajSta>();
        } else {
            clouds(w);
            w.create("Talas").add<OpensClouds>();
        }
    });
    t.world.loadSceneNow(2);
    t.frames(1);
    GameObject* leaving = t.world.findAll("oblaci", true).front();
    Session::current().UcitajNivo = 1;
    leaving->setActive(true);
    // Activation alone marks the clouds persistent and plays the sound, so both are checked before
    // another frame runs.
    EXPECT_TRUE(leaving->persistent());
    EXPECT_EQ(zvuci.received, std::vector<std::string>{"PustiZvukDugme:6"});
    // The two waits bracket the change of scene: still scene 2 after 0.95 seconds, gone by 1.05
    // and two frames more.
    t.seconds(0.95);
    EXPECT_EQ(t.world.scene(), 2);
    t.seconds(0.1);
    t.frames(2);
    EXPECT_EQ(built, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(t.world.scene(), 1);

    // The clouds that came along were opened; the new scene's own stay inactive.
    ObjectRef traveller = leaving->ref();
    ASSERT_TRUE(traveller);
    EXPECT_EQ(leaving->animator()->currentState(), "Otvara");
    // The second sound belongs to the opening.
    EXPECT_EQ(zvuci.received.size(), 2u);
    t.seconds(1.05);
    EXPECT_FALSE(traveller);
    auto own = t.world.findAll("oblaci", true);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_FALSE(own.front()->activeSelf());
}

TEST(KontrolaSve, TheFirstLaunchWritesTheStartingValuesOnce) {
    MemoryPreferenceStore prefs;
    KontrolaSve::PrvoPokretanje(prefs);
    EXPECT_EQ(prefs.getInt(keys::Tezina), 2);
    EXPECT_EQ(prefs.getInt(keys::pokretanje), 1);
    for (int tier = 1; tier <= 3; ++tier) EXPECT_EQ(prefs.getInt(keys::OtkljucanoDo(tier)), 1);
    EXPECT_TRUE(prefs.has(keys::Sabiranje));
    EXPECT_FALSE(prefs.has(keys::Oduzimanje));
    EXPECT_EQ(prefs.getString(keys::Muzika), "a");
    EXPECT_EQ(prefs.getString(keys::Zvuci), "a");
    EXPECT_EQ(prefs.getInt(keys::Igrac), 1);
    // Asking for the kind tells a stored number from a missing key, whatever the number is.
    EXPECT_EQ(prefs.kind("Tacni15"), PreferenceStore::Kind::Int);
    EXPECT_EQ(prefs.kind("Netacni0"), PreferenceStore::Kind::Int);
    EXPECT_EQ(prefs.kind("ZvezdiceT3N50"), PreferenceStore::Kind::Int);
    EXPECT_FALSE(prefs.has("ZvezdiceT1N51"));

    // A second call must keep the player's choice, so the tier stays 3 and does not return to the
    // starting 2.
    prefs.setInt(keys::Tezina, 3);
    KontrolaSve::PrvoPokretanje(prefs);
    EXPECT_EQ(prefs.getInt(keys::Tezina), 3);

    MemoryPreferenceStore test;
    // With the test flag, tier 2 starts with 30 levels unlocked where a normal first launch gives
    // 1.
    KontrolaSve::PrvoPokretanje(test, /*test=*/true);
    EXPECT_EQ(test.getInt("OtkljucanoDo2"), 30);
}

}  // namespace
}  // namespace zb
