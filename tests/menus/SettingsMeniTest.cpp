/*
 * Works the settings screen through taps and the back key, and compares what the labels, marks and
 * icons show with what the Session and the preference store hold. The screen reads its values when
 * it is shown, so a test sets them before show(). Language and tier are stored at the tap, while
 * the sound switches change the Session at once and are stored on leaving. The privacy tests
 * replace the URL opener, so no browser is started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio/SkriptaZvuci1.hpp"
#include "engine/PreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "menus/MenuScreenFixture.hpp"
#include "menus/SettingsMeni.hpp"

namespace zb {
namespace {

// The settings screen in its fixture, with the switches and language of the Session set to known
// values. The Session is shared by the whole process, so the destructor puts back what the taps
// may have changed, including the language name.
struct Settings : test::MenuScreenFixture {
    SettingsMeni* meni = nullptr;
    Settings() : MenuScreenFixture(scenes::buildSettingsScreen) {
        // The base constructor has already loaded the scene, so screen is set here although it is
        // still hidden.
        meni = screen->get<SettingsMeni>();
        Session::current().Muzika = Session::current().Zvuci = Session::current().Vibracija = true;
        Session::current().JezikID = 0;
    }
    ~Settings() {
        Session::current().Muzika = Session::current().Zvuci = Session::current().Vibracija = true;
        Session::current().JezikID = 0;
        Session::current().jezik = "Engleski";
    }
    // Returns the table indices of all flags that are on, not just the first, so a missing flag or
    // a second one fails the comparison too.
    std::vector<int> shownFlags() const {
        std::vector<int> on;
        for (int i = 0; i < JezikTabela::kBroj; ++i)
            if (meni->IkoniceJezici[i]->activeSelf()) on.push_back(i);
        return on;
    }
    // The marks in the order easy, normal, hard, that is tiers 1, 2 and 3.
    std::vector<bool> marks() const {
        return {meni->TezinaDugmici[0]->activeSelf(), meni->TezinaDugmici[1]->activeSelf(),
                meni->TezinaDugmici[2]->activeSelf()};
    }
};

TEST(SettingsMeni, ShowsTheStoredLanguageTierAndSwitches) {
    Settings s;
    s.t.prefs.setString(keys::jezik, "Tajlandski");
    s.t.prefs.setInt(keys::Tezina, 3);
    Session::current().Muzika = false;
    s.show();
    EXPECT_EQ(s.meni->BrojJezik, 25);
    EXPECT_EQ(s.shownFlags(), std::vector<int>{25});
    EXPECT_EQ(s.text("ImeJezika"), "ภาษาไทย");
    EXPECT_EQ(s.text("ImeJezika2"), "ภาษาไทย");
    // The ordinary font has no Thai letters.
    EXPECT_NE(s.object("ImeJezika").label()->font.find("Thai"), std::string::npos);
    EXPECT_EQ(s.marks(), (std::vector<bool>{false, false, true}));
    // A disable icon is on when its switch is off: index 0 is music, index 1 the sounds.
    EXPECT_TRUE(s.meni->DisableIkonice[0]->activeSelf());
    EXPECT_FALSE(s.meni->DisableIkonice[1]->activeSelf());
}

TEST(SettingsMeni, AStoredLanguageThatMatchesNothingShowsEnglishAndKeepsTheIndex) {
    Settings s;
    // The unknown name shows entry 0 but leaves the index at 4, so the next tap steps to 5,
    // Portuguese, and not to 1.
    s.meni->BrojJezik = 4;
    s.t.prefs.setString(keys::jezik, "Klingonski");
    s.show();
    EXPECT_EQ(s.shownFlags(), std::vector<int>{0});
    EXPECT_EQ(s.text("ImeJezika"), "English");
    EXPECT_EQ(s.meni->BrojJezik, 4);
    s.tap("LanguageDugme");
    EXPECT_EQ(s.meni->BrojJezik, 5);
    EXPECT_EQ(s.t.prefs.getString(keys::jezik), "Portugalski");
}

TEST(SettingsMeni, AnAbsentOrOddTierLeavesTheMarksAsTheyAre) {
    for (int stored : {-1, 0, 4}) {
        Settings s;
        // -1 stands for nothing stored at all; 0 and 4 lie just outside the tiers 1 to 3.
        if (stored >= 0) s.t.prefs.setInt(keys::Tezina, stored);
        s.show();
        EXPECT_EQ(s.marks(), (std::vector<bool>{false, true, false})) << stored;
    }
}

TEST(SettingsMeni, TheLanguageButtonStepsStoresTheVoiceAndRebinds) {
    struct Step {
        const char* from;
        const char* to;
        int voice;
        int index;
    };
    // The first step wraps from the last entry, 25, to 0. The voice number is not the table index:
    // Arabic is entry 6 with voice 9, French entry 1 with voice 3, and Serbian, entry 8, has voice
    // 0.
    for (Step step : {Step{"Tajlandski", "Engleski", 0, 0}, Step{"Portugalski", "Arapski", 9, 6},
                      Step{"Holandski", "Srpski", 0, 8}, Step{"Engleski", "Francuski", 3, 1}}) {
        Settings s;
        s.t.prefs.setString(keys::jezik, step.from);
        // No step expects voice 5, so a Session value left unwritten shows up even where the right
        // answer is 0.
        Session::current().JezikID = 5;
        s.show();
        s.tap("LanguageDugme");
        EXPECT_EQ(s.t.prefs.getString(keys::jezik), step.to);
        EXPECT_EQ(Session::current().jezik, step.to);
        EXPECT_EQ(s.t.prefs.getInt(keys::IDJezik), step.voice) << step.to;
        // Two of the steps expect voice 0, so the key itself must be there as well, to tell a
        // stored 0 from nothing stored.
        EXPECT_TRUE(s.t.prefs.has(keys::IDJezik));
        EXPECT_EQ(Session::current().JezikID, step.voice);
        EXPECT_EQ(s.shownFlags(), std::vector<int>{step.index});
        EXPECT_EQ(s.binder->received, std::vector<std::string>{"PromeniJezik:none"});
        EXPECT_EQ(s.text("ImeJezika"), s.text("ImeJezika2"));
    }
}

TEST(SettingsMeni, ArabicShowsItsShapedNameOnBothLabels) {
    Settings s;
    s.t.prefs.setString(keys::jezik, "Portugalski");
    s.show();
    s.tap("LanguageDugme");
    std::string shaped = shapeArabic("العربية");
    // Makes sure shaping really changes the name; if it did not, the label checks would pass with
    // the plain text too.
    EXPECT_NE(shaped, "العربية");
    EXPECT_EQ(s.text("ImeJezika"), shaped);
    EXPECT_EQ(s.text("ImeJezika2"), shaped);
    s.tap("LanguageDugme");
    EXPECT_EQ(s.text("ImeJezika"), "Nederlands");
    EXPECT_EQ(s.object("ImeJezika").label()->font.find("Thai"), std::string::npos);
}

TEST(SettingsMeni, EachTierButtonStoresAtOnceWithExactlyOneMark) {
    struct Row {
        const char* button;
        int tier;
        std::vector<bool> marks;
    };
    Settings s;
    s.show();
    // The order 3, 1, 2 starts away from the middle mark that is on at first, so each tap has to
    // move the mark.
    for (const Row& r :
         {Row{"3HardDugme", 3, {false, false, true}}, Row{"1EasyDugme", 1, {true, false, false}},
          Row{"2NormalDugme", 2, {false, true, false}}}) {
        s.tap(r.button);
        EXPECT_EQ(s.t.prefs.getInt(keys::Tezina), r.tier);
        EXPECT_EQ(s.marks(), r.marks) << r.button;
    }
    EXPECT_TRUE(s.states().empty());
}

TEST(SettingsMeni, EachTierButtonShowsTheLevelReachedInThatTier) {
    Settings s;
    s.t.prefs.setInt(keys::OtkljucanoDo(1), 13);
    // The stored value is the next level to play, so winning the last one gives 61; the button
    // must still stop at 60.
    s.t.prefs.setInt(keys::OtkljucanoDo(3), 61);  // every level won
    s.show();
    auto reached = [&s](const char* button) {
        return s.object(button).child("DostignutoTekst")->label()->text;
    };
    EXPECT_EQ(reached("1EasyDugme"), "13/60");
    EXPECT_EQ(reached("2NormalDugme"), "1/60");  // nothing stored: the first level
    EXPECT_EQ(reached("3HardDugme"), "60/60");
    // Each showing reads the store again.
    s.screen->setActive(false);
    // Changed while the screen is hidden, so the new number can appear only if showing it reads
    // the store again.
    s.t.prefs.setInt(keys::OtkljucanoDo(2), 7);
    s.show();
    EXPECT_EQ(reached("2NormalDugme"), "7/60");
}

TEST(SettingsMeni, SwitchesChangeAtOnceButReachTheStoreOnlyOnLeaving) {
    // The button and the back key are two ways out, and both must store the switches.
    for (bool byBackKey : {false, true}) {
        Settings s;
        s.t.prefs.setString(keys::Muzika, "a");
        s.t.prefs.setString(keys::Zvuci, "a");
        s.show();
        s.tap("MusicDugme");
        s.tap("SoundsDugme");
        EXPECT_FALSE(Session::current().Muzika);
        EXPECT_FALSE(Session::current().Zvuci);
        EXPECT_TRUE(s.meni->DisableIkonice[0]->activeSelf());
        EXPECT_TRUE(s.meni->DisableIkonice[1]->activeSelf());
        // Searched for in the list, not compared with all of it, because the recorder also accepts
        // button sounds.
        EXPECT_NE(
            std::find(s.zvuci->received.begin(), s.zvuci->received.end(), "TooglePozadinska:false"),
            s.zvuci->received.end());
        EXPECT_EQ(s.t.prefs.getString(keys::Muzika), "a");
        EXPECT_EQ(s.t.prefs.getString(keys::Zvuci), "a");
        EXPECT_FALSE(s.t.prefs.has(keys::Vibracija));
        if (byBackKey)
            s.back();
        else
            s.tap("BackDugme");
        EXPECT_EQ(s.t.prefs.getString(keys::Muzika), "b");
        EXPECT_EQ(s.t.prefs.getString(keys::Zvuci), "b");
        // Vibration was never touched and had no key before, yet leaving writes it too: "a" for
        // on, as "b" is for off.
        EXPECT_EQ(s.t.prefs.getString(keys::Vibracija), "a");
        EXPECT_EQ(s.states(), std::vector<std::string>{"PromeniStanje:\"0\""});
    }
}

TEST(SettingsMeni, MusicBackOnTellsTheSoundManager) {
    Settings s;
    Session::current().Muzika = false;
    s.show();
    s.tap("MusicDugme");
    EXPECT_TRUE(Session::current().Muzika);
    EXPECT_FALSE(s.meni->DisableIkonice[0]->activeSelf());
    EXPECT_NE(
        std::find(s.zvuci->received.begin(), s.zvuci->received.end(), "TooglePozadinska:true"),
        s.zvuci->received.end());
}

TEST(SettingsMeni, PrivacyOpensTheShippedPageOrTheConfiguredAddressAsIs) {
    Settings s;
    std::vector<std::string> opened;
    s.t.world.setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    s.show();
    s.tap("PrivacyDugme");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    // The address is the shipped page file itself, not its folder.
    std::string path;
    for (size_t i = 7; i < opened[0].size(); ++i) {
        if (opened[0][i] == '%' && i + 2 < opened[0].size()) {
            path += static_cast<char>(std::stoi(opened[0].substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += opened[0][i];
        }
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_EQ(std::filesystem::path(path).parent_path().filename(), "privacy-policy-made-kids-apps");
    EXPECT_TRUE(s.t.log.contains("open url: " + opened[0]));

    // The spaces, quotes and other characters that a shell would interpret must reach the opener
    // byte for byte: a configured address is neither escaped nor cut.
    const std::string hostile = "https://example.org/a b\";rm -rf ~;'$(reboot)`x`";
    Session::current().privacyUrl = hostile;
    s.tap("PrivacyDugme");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], hostile);
    EXPECT_TRUE(s.states().empty());
}

// A short note tells what became of the page once the opener knows, and goes after a while.
TEST(SettingsMeni, ANoteSaysWhetherThePrivacyPageOpened) {
    Settings s;
    World::UrlOpening how = World::UrlOpening::Pending;
    bool starts = true;
    // The first function answers whether an opener could be started, the second is asked later how
    // it went. Both read local variables by reference, so the test changes the outcome between
    // frames.
    s.t.world.setUrlOpener([&](const std::string&) { return starts; }, [&] { return how; });
    s.show();
    auto shown = [&](const char* note) { return s.active(note); };
    s.tap("PrivacyDugme");
    s.t.frames(5);
    EXPECT_FALSE(shown("NapomenaOtvorena") || shown("NapomenaNeotvorena"));  // not known yet
    how = World::UrlOpening::Opened;
    s.t.frames(1);
    EXPECT_TRUE(shown("NapomenaOtvorena"));
    EXPECT_FALSE(shown("NapomenaNeotvorena"));
    EXPECT_EQ(s.object("NapomenaOtvorena").child("NapomenaTekst")->label()->text,
              "The privacy page opened in the browser");
    // Waits a little longer than the note stays, so the next check does not depend on the exact
    // frame.
    s.t.seconds(SettingsMeni::kNapomenaSekundi + 0.1);
    EXPECT_FALSE(shown("NapomenaOtvorena"));

    how = World::UrlOpening::Failed;  // the opener started, then failed
    s.tap("PrivacyDugme");
    s.t.frames(1);
    EXPECT_TRUE(shown("NapomenaNeotvorena"));
    EXPECT_FALSE(shown("NapomenaOtvorena"));
    starts = false;  // no opener at all: the same note
    // Lets the previous failure note run out first, so the one seen next comes from this tap.
    s.t.seconds(SettingsMeni::kNapomenaSekundi + 0.1);
    s.tap("PrivacyDugme");
    s.t.frames(1);
    EXPECT_TRUE(shown("NapomenaNeotvorena"));
    // Leaving the screen takes the note away.
    s.screen->setActive(false);
    s.show();
    EXPECT_FALSE(shown("NapomenaNeotvorena"));
}

TEST(SettingsMeni, TheShippedPrivacyAddressIsAFileAddressOfThePageItself) {
    EXPECT_EQ(SettingsMeni::adresaPrivatnosti("/usr/share/zbirko/resources", ""),
              "file:///usr/share/zbirko/resources/privacy-policy-made-kids-apps/index.html");
    // A space becomes %20 and # becomes %23, since a bare # would begin a fragment and cut the
    // path short. The slash at the end of the folder is not doubled.
    EXPECT_EQ(SettingsMeni::adresaPrivatnosti("/home/ana/My Games#1/res/", ""),
              "file:///home/ana/My%20Games%231/res/privacy-policy-made-kids-apps/index.html");
    // A configured address replaces the shipped page, whatever the resource folder is.
    EXPECT_EQ(
        SettingsMeni::adresaPrivatnosti("/x", "https://example.org/privacy-policy-made-kids-apps/"),
        "https://example.org/privacy-policy-made-kids-apps/");
}

TEST(SettingsMeni, TheShippedPrivacyPageSaysTheGameCollectsNothing) {
    std::ifstream in(std::filesystem::path(ZBIRKO_RESOURCE_DIR) / "privacy-policy-made-kids-apps" /
                     "index.html");
    ASSERT_TRUE(in.good());
    std::stringstream page;
    page << in.rdbuf();
    for (const char* said : {"collects nothing", "stays on this device", "Nothing is sent anywhere",
                             "No ads and no accounts"})
        EXPECT_NE(page.str().find(said), std::string::npos) << said;
    // Every language the game speaks has its part of the page.
    int sections = 0;
    // Searching on from at + 1 steps past the section just found, so each opening tag counts once.
    // Adding a language to the table therefore calls for a new section in the page.
    for (size_t at = page.str().find("<section id="); at != std::string::npos; at = page.str().find("<section id=", at + 1))
        ++sections;
    EXPECT_EQ(sections, JezikTabela::kBroj);
}

}  // namespace
}  // namespace zb
