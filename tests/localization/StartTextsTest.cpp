/*
 * Checks which language a device's locales lead to, how numbers and dates are written in it, and
 * how the start scene uses the result. The JezikZapis tests call the functions directly; the
 * StartTexts test builds the real scene through Start and reads its labels, field positions and
 * preferences. Start must put the locales in the session and any stored language in the
 * preferences before it loads the scene. The session is shared, so a check on it belongs before
 * the next Start is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "foundation/PrefKeys.hpp"
#include "localization/JezikZapis.hpp"
#include "localization/XMLParser.hpp"
#include "menus/AgeGateTipke.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

TEST(JezikZapis, TheDeviceLanguageIsTheFirstOfItsLocalesThatTheGameSpeaks) {
    struct Case {
        std::vector<std::string> lokali;
        const char* jezik;
    };
    // Case and separator do not matter: "KO_kr" is Korean. The order of the list does: "zh-CN" is
    // passed over, "fr-FR" wins and "de" is not reached. When nothing matches, the result is an
    // empty string.
    for (const Case& c :
         {Case{{"de_DE.UTF-8"}, "Nemacki"}, Case{{"pt-BR"}, "Portugalski"},
          Case{{"sr_RS@latin"}, "Srpski"}, Case{{"nb_NO.UTF-8"}, "Norveski"},
          Case{{"no"}, "Norveski"}, Case{{"KO_kr"}, "Korejski"}, Case{{"en_US.UTF-8"}, "Engleski"},
          Case{{"zh-CN", "fr-FR", "de"}, "Francuski"}, Case{{"C"}, ""}, Case{{"C.UTF-8"}, ""},
          Case{{"POSIX"}, ""}, Case{{"zh_CN"}, ""}, Case{{"../../etc"}, ""}, Case{{}, ""}}) {
        // Calling front() on an empty vector is undefined, and the last case has no locales.
        std::string shown = c.lokali.empty() ? "none" : c.lokali.front();
        EXPECT_EQ(JezikZapis::jezikUredjaja(c.lokali), c.jezik) << shown;
    }
}

TEST(JezikZapis, DecimalsTakeTheLanguagesSeparatorAndDatesItsOrder) {
    // Every decimal point in the text is changed, not just the first; English and Arabic keep the
    // point.
    EXPECT_EQ(JezikZapis::decimalni("5.4 + 4.4", "Nemacki"), "5,4 + 4,4");
    EXPECT_EQ(JezikZapis::decimalni("-0.25", "Ruski"), "-0,25");
    EXPECT_EQ(JezikZapis::decimalni("5.4 + 4.4", "Engleski"), "5.4 + 4.4");
    EXPECT_EQ(JezikZapis::decimalni("0.5 < 0.75", "Arapski"), "0.5 < 0.75");
    EXPECT_EQ(JezikZapis::decimalni("12", "Francuski"), "12");
    // Only a point between digits is a decimal point.
    EXPECT_EQ(JezikZapis::decimalni("x. 1.5.", "Poljski"), "x. 1,5.");

    using P = JezikZapis::Poredak;
    // For English the region decides: no locale, "C" and the US put the month first, Britain and
    // Australia the day. German stays day first even on an en_US device.
    EXPECT_EQ(JezikZapis::datum("Engleski", {}), P::MesecDanGodina);
    EXPECT_EQ(JezikZapis::datum("Engleski", {"C"}), P::MesecDanGodina);
    EXPECT_EQ(JezikZapis::datum("Engleski", {"en_US.UTF-8"}), P::MesecDanGodina);
    EXPECT_EQ(JezikZapis::datum("Engleski", {"en_GB.UTF-8"}), P::DanMesecGodina);
    EXPECT_EQ(JezikZapis::datum("Engleski", {"en-AU"}), P::DanMesecGodina);
    EXPECT_EQ(JezikZapis::datum("Nemacki", {"en_US"}), P::DanMesecGodina);
    EXPECT_EQ(JezikZapis::datum("Korejski", {}), P::GodinaMesecDan);
    // The script part "Latn" is not taken for the region, and a region may be digits.
    EXPECT_EQ(JezikZapis::kodRegije("sr-Latn-RS"), "RS");
    EXPECT_EQ(JezikZapis::kodRegije("es-419"), "419");
}

// The real start scene of a launch on a device whose languages are `lokali`.
struct Start {
    test::TestWorld t;
    // Leaving stored null makes this a first launch, with no language in the preferences.
    explicit Start(std::vector<std::string> lokali, const char* stored = nullptr) {
        Session::current().lokaliUredjaja = std::move(lokali);
        if (stored) t.prefs.setString(keys::jezik, stored);
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        t.world.loadSceneNow(0);
        t.frames(1);
    }
    // The name must exist, since the result is used unchecked. Inactive objects have to be found
    // too: the tests ask for "Naslov" and "Tekst0" while they are hidden.
    GameObject& o(const char* name) { return *t.world.findAll(name, true).front(); }
    std::string text(const char* name) { return o(name).label()->text; }
    // The fields from left to right.
    std::string order() {
        // Pairs sort by x first, so the letters come out as seen on screen: M at -3.45, D at -0.55
        // and Y at 2.95 give "MDY".
        std::vector<std::pair<float, std::string>> fields;
        for (const char* name : {"MonthField", "DayField", "YearField"})
            fields.push_back({o(name).localPosition.x, std::string(name).substr(0, 1)});
        std::sort(fields.begin(), fields.end());
        std::string out;
        for (const auto& f : fields) out += f.second;
        return out;
    }
};

TEST(StartTexts, TheFirstLaunchStoresTheDevicesLanguageAndTheGateSpeaksIt) {
    Start de({"de_DE.UTF-8"});
    EXPECT_EQ(de.t.prefs.getString(keys::jezik), "Nemacki");
    EXPECT_EQ(Session::current().jezik, "Nemacki");
    EXPECT_EQ(de.text("Tekst0"), "Hallo, Erwachsene!");
    EXPECT_EQ(de.text("Tekst0iza"), "Hallo, Erwachsene!");
    EXPECT_EQ(de.text("Tekst2"), "Monat");
    EXPECT_EQ(de.text("Tekst8"), "Los geht's!");
    // The English title and the filled label swap: one of them is active, the other hidden.
    EXPECT_TRUE(de.o("Tekst0").activeSelf());
    EXPECT_FALSE(de.o("Naslov").activeSelf());
    EXPECT_EQ(de.order(), "DMY");
    EXPECT_EQ(de.text("Crta"), ".");
    // The pad fills the fields in their order on screen.
    auto* tipke = de.o("NeutralAgeScreen").get<AgeGateTipke>();
    ASSERT_TRUE(tipke && tipke->Polja.size() == 3);
    EXPECT_EQ(tipke->Polja.front()->name(), "DayField");
    EXPECT_EQ(tipke->Prvo->name(), "DayField");

    // Nothing the game speaks: nothing stored before the menu, English month first as built.
    Start c({"C"});
    EXPECT_FALSE(c.t.prefs.has(keys::jezik));
    EXPECT_EQ(c.text("Naslov"), "Hello, grown-up!");
    EXPECT_TRUE(c.o("Naslov").activeSelf());
    EXPECT_FALSE(c.o("Tekst0").activeSelf());
    EXPECT_EQ(c.order(), "MDY");
    EXPECT_FLOAT_EQ(c.o("MonthField").localPosition.x, -3.45f);
    EXPECT_FLOAT_EQ(c.o("DayField").localPosition.x, -0.55f);
    EXPECT_FLOAT_EQ(c.o("YearField").localPosition.x, 2.95f);
    EXPECT_EQ(c.text("Crta"), "/");

    // A later launch keeps what is stored whatever the device says.
    Start later({"de_DE.UTF-8"}, "Korejski");
    EXPECT_EQ(later.t.prefs.getString(keys::jezik), "Korejski");
    EXPECT_EQ(later.order(), "YMD");
    EXPECT_EQ(later.text("Tekst4"), "년");

    // The stored language is the same as for an American device; the region alone moves the day to
    // the front.
    Start british({"en_GB.UTF-8"});
    EXPECT_EQ(british.t.prefs.getString(keys::jezik), "Engleski");
    EXPECT_EQ(british.order(), "DMY");
}

}  // namespace
}  // namespace zb
