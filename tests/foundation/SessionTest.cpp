/*
 * Checks the lifetime of the process-wide session values: they outlive the scenes and return to
 * their starting values only through a reset. The values are first moved away from those defaults,
 * then scenes are loaded, then the reset is made and each value is read again.
 */
#include <gtest/gtest.h>

#include "foundation/Session.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// Each value here differs from the one expected after a reset, for example Tezina 0 against 2, so
// a field the reset forgets fails the test. A new session field needs a line here and one after
// the reset.
void changeEveryValue() {
    Session& s = Session::current();
    s.UcitajNivo = 1;
    s.pomStanje = 0;
    s.prviput = false;
    s.Pauza = s.PrivremenoMrtav = true;
    s.Tezina = 0;
    s.TezinaSabiranje = s.TezinaOduzimanje = 3;
    s.TezinaMnozenje = s.TezinaDeljenje = 1;
    s.IzMape = true;
    s.brojZvezdica = 3;
    s.Muzika = s.Zvuci = s.Vibracija = false;
    s.JezikID = 9;
    s.jezik = "Srpski";
}

// The process-wide values keep what they hold across scene loads; one reset brings back the
// values of a fresh process, all at once.
TEST(Session, SurvivesSceneLoadsAndResetsInOneCall) {
    test::TestWorld t;
    t.world.setSceneBuilder([](World& w, int) { w.create("Nesto"); });
    changeEveryValue();
    t.world.loadSceneNow(2);
    t.world.loadSceneNow(1);
    EXPECT_EQ(Session::current().UcitajNivo, 1);
    EXPECT_EQ(Session::current().Tezina, 0);
    EXPECT_EQ(Session::current().jezik, "Srpski");
    EXPECT_TRUE(Session::current().IzMape);

    Session::reset();
    EXPECT_EQ(Session::current().UcitajNivo, 2);
    EXPECT_EQ(Session::current().pomStanje, 5);
    EXPECT_TRUE(Session::current().prviput);
    EXPECT_FALSE(Session::current().Pauza);
    EXPECT_FALSE(Session::current().PrivremenoMrtav);
    EXPECT_EQ(Session::current().Tezina, 2);
    EXPECT_EQ(Session::current().TezinaSabiranje, 0);
    EXPECT_EQ(Session::current().TezinaOduzimanje, 0);
    EXPECT_EQ(Session::current().TezinaMnozenje, 2);
    EXPECT_EQ(Session::current().TezinaDeljenje, 2);
    EXPECT_FALSE(Session::current().IzMape);
    EXPECT_EQ(Session::current().brojZvezdica, 0);
    const Session& s = Session::current();
    EXPECT_TRUE(s.Muzika && s.Zvuci && s.Vibracija);
    EXPECT_EQ(Session::current().JezikID, 0);
    EXPECT_EQ(Session::current().jezik, "Engleski");
}

}  // namespace
}  // namespace zb
