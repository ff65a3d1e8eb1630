/*
 * Checks that the settings spread over several classes' static names are one shared state, held in
 * Session. The test writes through the owners' names, loads two scenes, reads through
 * Session::current(), resets, and reads through the owners' names again. Crossing over in both
 * directions shows that the two ways in reach the same values.
 */
#include <gtest/gtest.h>

#include "audio/SkriptaZvuci1.hpp"
#include "battle/EnemiesSkripta.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "localization/XMLParser.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/SettingsMeni.hpp"
#include "menus/UcitajSta.hpp"
#include "progress/LevelCleared.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// Each value here differs from the one expected after the reset, for example pomStanje 0 against
// 5. A value added here must differ too, or the check after the reset would pass even if reset
// forgot it.
void changeEveryValue() {
    UcitajSta::UcitajNivo = 1;
    KontrolaSve::pomStanje = 0;
    KontrolaSve::prviput = false;
    GeneratorJednacine::Pauza = GeneratorJednacine::PrivremenoMrtav = true;
    GeneratorJednacine::Tezina = 0;
    GeneratorJednacine::TezinaSabiranje = GeneratorJednacine::TezinaOduzimanje = 3;
    GeneratorJednacine::TezinaMnozenje = GeneratorJednacine::TezinaDeljenje = 1;
    EnemiesSkripta::IzMape = true;
    LevelCleared::brojZvezdica = 3;
    SettingsMeni::Muzika = SettingsMeni::Zvuci = SettingsMeni::Vibracija = false;
    SkriptaZvuci1::JezikID = 9;
    XMLParser::jezik = "Srpski";
}

// The process-wide values keep what they hold across scene loads; one reset brings back the
// values of a fresh process, for every owner's name at once.
TEST(Session, SurvivesSceneLoadsAndResetsInOneCall) {
    test::TestWorld t;
    t.world.setSceneBuilder([](World& w, int) { w.create("Nesto"); });
    changeEveryValue();
    // The builder ignores the scene number and makes only Nesto, so nothing in either scene sets
    // the values again.
    t.world.loadSceneNow(2);
    t.world.loadSceneNow(1);
    EXPECT_EQ(Session::current().UcitajNivo, 1);
    EXPECT_EQ(Session::current().Tezina, 0);
    EXPECT_EQ(Session::current().jezik, "Srpski");
    EXPECT_TRUE(Session::current().IzMape);

    // This also leaves fresh values for later tests in the same process.
    Session::reset();
    // Reading by the owners' names would fail if they still pointed at the state from before the
    // reset.
    EXPECT_EQ(UcitajSta::UcitajNivo, 2);
    EXPECT_EQ(KontrolaSve::pomStanje, 5);
    EXPECT_TRUE(KontrolaSve::prviput);
    EXPECT_FALSE(GeneratorJednacine::Pauza);
    EXPECT_FALSE(GeneratorJednacine::PrivremenoMrtav);
    EXPECT_EQ(GeneratorJednacine::Tezina, 2);
    EXPECT_EQ(GeneratorJednacine::TezinaSabiranje, 0);
    EXPECT_EQ(GeneratorJednacine::TezinaOduzimanje, 0);
    EXPECT_EQ(GeneratorJednacine::TezinaMnozenje, 2);
    EXPECT_EQ(GeneratorJednacine::TezinaDeljenje, 2);
    EXPECT_FALSE(EnemiesSkripta::IzMape);
    EXPECT_EQ(LevelCleared::brojZvezdica, 0);
    EXPECT_TRUE(SettingsMeni::Muzika && SettingsMeni::Zvuci && SettingsMeni::Vibracija);
    EXPECT_EQ(SkriptaZvuci1::JezikID, 0);
    EXPECT_EQ(XMLParser::jezik, "Engleski");
}

}  // namespace
}  // namespace zb
