/*
 * Runs the real menu scene, as scenes::build makes it, and checks which of KontrolaSve's screens
 * is on after each way of getting there: a launch, the return from a battle, a PromeniStanje
 * message, a tap or the back key. Each test puts its preferences and Session values in place
 * before the scene load that reads them. What reaches the sound manager is caught by a recorder
 * that outlives scene loads.
 */
#include <gtest/gtest.h>

#include "foundation/Session.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/SettingsMeni.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// The real menu scene, in a fresh process each time (the test world resets the session).
struct MenuScene : test::TestWorld {
    test::MessageRecorder* zvuci;
    MenuScene() {
        GameObject& holder = world.create("HolderZvuci");
        // The holder is made before any scene is loaded, so it has to survive the load; otherwise
        // zvuci would point at a destroyed object.
        holder.markPersistent();
        zvuci = &holder.add<test::MessageRecorder>(
            std::vector<std::string>{"PotraziPozadinsku1", "PustiZvukDugme"});
        world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
    }
    // Looks the controller up again at each call, since a scene load builds a new one. A menu
    // scene must be loaded first: the result of find is not checked.
    KontrolaSve& kontrola() { return *world.find("KontrolaSve")->get<KontrolaSve>(); }
    // The menu screens that are on.
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        for (GameObject* o : kontrola().Ekrani)
            if (o->activeInHierarchy()) names.push_back(o->name());
        return names;
    }
};

TEST(MenuFlow, TheFirstLaunchShowsTheMainMenuAndStartsTheTune) {
    MenuScene t;
    t.world.loadSceneNow(1);
    EXPECT_EQ(t.shown(), std::vector<std::string>{"GlavniMeni"});
    EXPECT_EQ(t.prefs.getString("PokrenuoIkada"), "a");
    EXPECT_EQ(t.zvuci->received, std::vector<std::string>{"PotraziPozadinsku1:none"});
    EXPECT_FALSE(Session::current().prviput);
}

TEST(MenuFlow, ALaterLaunchStoresOnlyTheLaunchAndLoadsTheSoundSwitches) {
    MenuScene t;
    KontrolaSve::PrvoPokretanje(t.prefs);
    t.prefs.setString("Muzika", "b");
    t.prefs.setString("jezik", "Engleski");  // stored by the language binder at the first launch
    // PrvoPokretanje has already written this key. Removing it means the 1 found after the load
    // was stored by this launch, and taking it out of the second snapshot leaves two maps that
    // must be equal.
    t.prefs.deleteKey("pokretanje");
    auto before = t.prefs.entries();
    t.world.loadSceneNow(1);
    auto after = t.prefs.entries();
    EXPECT_EQ(t.prefs.getInt("pokretanje"), 1);
    after.erase("pokretanje");
    EXPECT_EQ(after, before);
    EXPECT_EQ(t.shown(), std::vector<std::string>{"GlavniMeni"});
    EXPECT_FALSE(Session::current().Muzika);
    EXPECT_TRUE(Session::current().Zvuci);
    EXPECT_EQ(t.zvuci->received, std::vector<std::string>{"PotraziPozadinsku1:none"});
}

TEST(MenuFlow, BackFromTheBattleTheStoredStateShowsAndTheCloudsThatCameAlongGo) {
    MenuScene t;
    KontrolaSve::PrvoPokretanje(t.prefs);
    t.world.loadSceneNow(1);
    // As the battle leaves: the clouds close and travel through the intermediate scene.
    GameObject& traveller = *t.world.findAll("oblaci", true).front();
    // State 5 is MapaEkran in the screen table, while UcitajNivo names the scene to load once the
    // intermediate one has been passed.
    Session::current().pomStanje = 5;
    Session::current().UcitajNivo = 1;
    traveller.setActive(true);
    // The reference turns false when the object is destroyed, so it can still be asked after the
    // clouds are gone.
    ObjectRef clouds = traveller.ref();
    t.seconds(1.1);
    t.frames(2);
    ASSERT_EQ(t.world.scene(), 1);
    EXPECT_EQ(t.shown(), std::vector<std::string>{"MapaEkran"});
    EXPECT_EQ(t.world.find("Pozadina"), nullptr);
    ASSERT_TRUE(clouds);
    t.seconds(1.1);
    EXPECT_FALSE(clouds);
    // The scene's own clouds are still there, waiting for the next way out.
    EXPECT_EQ(t.world.findAll("oblaci", true).size(), 1u);
}

TEST(MenuFlow, PromeniStanjeShowsExactlyOneScreenInTheTableOrder) {
    MenuScene t;
    t.world.loadSceneNow(1);
    const char* screens[] = {"GlavniMeni",      "SettingsEkran", "EducatorsEkran", "HeroesEkran",
                             "MatematikaEkran", "MapaEkran",     "QuitEkran",     "IzvestajEkran", "KoIgraEkran",   "DecaEkran"};
    for (int n = 0; n < 10; ++n) {
        t.world.find("KontrolaSve")->send("PromeniStanje", Value(std::to_string(n)));
        EXPECT_EQ(t.shown(), std::vector<std::string>{screens[n]});
        // The background is off for the map alone, and find sees only active objects.
        EXPECT_EQ(t.world.find("Pozadina") != nullptr, n != 5) << n;
    }
    // A state outside the table changes nothing.
    for (const char* bad : {"10", "-1", "12", ""}) {
        t.world.find("KontrolaSve")->send("PromeniStanje", Value(std::string(bad)));
        EXPECT_EQ(t.shown(), std::vector<std::string>{"DecaEkran"});
        EXPECT_TRUE(t.log.contains(std::string("no menu state \"") + bad + "\"")) << bad;
    }
}

TEST(MenuFlow, TheBackKeyIsTakenByOneScreenAFrame) {
    MenuScene t;
    t.world.loadSceneNow(1);
    t.frames(1);
    t.world.input().backReleased = true;
    t.frames(1);
    // Had the quit screen taken the same key press in that frame, the main menu would be back
    // already.
    EXPECT_EQ(t.shown(), std::vector<std::string>{"QuitEkran"});
    t.world.input().backReleased = true;
    t.frames(1);
    EXPECT_EQ(t.shown(), std::vector<std::string>{"GlavniMeni"});
    t.tap(*t.world.find("PlayDugme"));
    EXPECT_EQ(t.shown(), std::vector<std::string>{"MatematikaEkran"});
    EXPECT_FALSE(t.world.quitRequested());
}

}  // namespace
}  // namespace zb
