/*
 * Plays the hero choice screen through taps and the back key: tapping a hero raises a panel with
 * its name and description, the choose button stores the hero and moves the frame, and the other
 * ways out lower the panel without storing. The stored value is 1 for the boy and 2 for the girl.
 * Texts follow the language in Session at the moment of the tap, so the language tests set it
 * after show() and before meet(). Lowering takes time too, so tests wait half a second before
 * tapping the next hero.
 */
#include <gtest/gtest.h>

#include "engine/Animator.hpp"
#include "engine/PreferenceStore.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/PositionalXml.hpp"
#include "menus/HeroesEkranSkripta.hpp"
#include "menus/MenuScreenFixture.hpp"

namespace zb {
namespace {

struct Heroes : test::MenuScreenFixture {
    HeroesEkranSkripta* skripta = nullptr;
    Heroes() : MenuScreenFixture(scenes::buildHeroesScreen) {
        skripta = screen->get<HeroesEkranSkripta>();
    }
    // Session::current() outlives the fixture, so without this a language set by one test would
    // carry over into the next.
    ~Heroes() { Session::current().jezik = "Engleski"; }
    // Both framed checks also require the other frame to be hidden, so two visible frames fail
    // either one.
    bool boyFramed() const {
        return skripta->OkvirDecko->activeSelf() && !skripta->OkvirDevojka->activeSelf();
    }
    bool girlFramed() const {
        return skripta->OkvirDevojka->activeSelf() && !skripta->OkvirDecko->activeSelf();
    }
    // Reads the animator's flag, which turns at the tap; the panel itself is still moving then,
    // hence the waits.
    bool raised() const { return skripta->OpisAnimator->getBool("IdiGore"); }
    // Taps a hero and lets the panel finish rising.
    void meet(const char* hero) {
        tap(hero);
        t.seconds(0.5);
    }
};

TEST(HeroesEkranSkripta, AnAbsentHeroIsStoredAsTheBoy) {
    Heroes h;
    h.show();
    EXPECT_EQ(h.t.prefs.getInt(keys::Igrac), 1);
    EXPECT_TRUE(h.boyFramed());
}

TEST(HeroesEkranSkripta, AnyStoredValueOtherThanOneFramesTheGirl) {
    // The frame goes to the girl for 0 and 7 too, yet the stored number stays as it was: showing
    // fills in an absent key but does not correct a present one.
    for (int stored : {2, 0, 7}) {
        Heroes h;
        h.t.prefs.setInt(keys::Igrac, stored);
        h.show();
        EXPECT_TRUE(h.girlFramed()) << stored;
        EXPECT_EQ(h.t.prefs.getInt(keys::Igrac), stored);
    }
}

TEST(HeroesEkranSkripta, TappingAHeroRaisesThePanelWithItsNameAndDescription) {
    Heroes h;
    h.show();
    h.meet("Devojka");
    EXPECT_TRUE(h.raised());
    EXPECT_TRUE(h.skripta->Podignuto);
    EXPECT_TRUE(h.active("Ostalo"));
    EXPECT_EQ(h.skripta->Ime1->text, "Mia");
    EXPECT_NE(h.skripta->OpisLikaTekst->text.find("Mia can add"), std::string::npos);
    // Name and description each sit in four labels, which must change together or an old copy
    // stays behind.
    for (Label* l : {h.skripta->Ime1iza, h.skripta->Ime2, h.skripta->Ime2iza})
        EXPECT_EQ(l->text, "Mia");
    for (Label* l :
         {h.skripta->OpisLikaTekstiza, h.skripta->OpisLikaTekst2, h.skripta->OpisLikaTekst2iza})
        EXPECT_EQ(l->text, h.skripta->OpisLikaTekst->text);
    EXPECT_EQ(h.zvuci->received, std::vector<std::string>{"KlikNaIgraca:none"});
    // The drawn position shows that the panel really came up, not just that its flag was set.
    EXPECT_GT(h.object("BackDialogDugme").drawnPosition().y, -4.5f);
}

TEST(HeroesEkranSkripta, GirlThenBoyThenChooseStoresTheBoy) {
    Heroes h;
    // Starting from the girl makes the stored 1 at the end proof of the choice, not of the
    // default.
    h.t.prefs.setInt(keys::Igrac, 2);
    h.show();
    h.meet("Devojka");
    h.tap("BackDialogDugme");
    EXPECT_FALSE(h.raised());
    h.t.seconds(0.5);
    h.meet("Decko");
    EXPECT_EQ(h.skripta->Ime1->text, "Max");
    h.tap("ChooseDugme");
    EXPECT_EQ(h.t.prefs.getInt(keys::Igrac), 1);
    EXPECT_TRUE(h.boyFramed());
    EXPECT_FALSE(h.raised());
    EXPECT_FALSE(h.active("Ostalo"));
}

TEST(HeroesEkranSkripta, ChoosingTheGirlStoresTwo) {
    Heroes h;
    h.show();
    h.meet("Devojka");
    h.tap("ChooseDugme");
    EXPECT_EQ(h.t.prefs.getInt(keys::Igrac), 2);
    EXPECT_TRUE(h.girlFramed());
}

TEST(HeroesEkranSkripta, ChooseBeforeAnyTapChoosesTheHeroAlreadyChosen) {
    // The lowered panel shows whom its button picks: the chosen hero, the boy when none is.
    for (int stored : {0, 1, 2}) {
        Heroes h;
        // Here 0 means the key is left absent, unlike the earlier loop that stores a real 0 and
        // gets the girl.
        if (stored) h.t.prefs.setInt(keys::Igrac, stored);
        h.show();
        EXPECT_EQ(h.skripta->Ime1->text, stored == 2 ? "Mia" : "Max") << stored;
        h.tap("ChooseDugme");
        EXPECT_EQ(h.t.prefs.getInt(keys::Igrac), stored == 2 ? 2 : 1) << stored;
        EXPECT_EQ(h.girlFramed(), stored == 2) << stored;
    }
}

TEST(HeroesEkranSkripta, EachShowingStartsFromTheChosenHero) {
    Heroes h;
    h.show();
    h.meet("Devojka");
    h.tap("BackDialogDugme");
    h.t.seconds(0.5);
    EXPECT_EQ(h.skripta->Ime1->text, "Mia");  // the card last looked at, until the screen goes
    h.screen->setActive(false);
    h.show();
    EXPECT_EQ(h.skripta->Ime1->text, "Max");
    EXPECT_FALSE(h.skripta->SlikaDevojka->activeSelf());
    // Had the last card stayed selected, this would store 2.
    h.tap("ChooseDugme");
    EXPECT_EQ(h.t.prefs.getInt(keys::Igrac), 1);
    EXPECT_TRUE(h.boyFramed());
}

TEST(HeroesEkranSkripta, BackDugmeLeavesWithThePanelRaisedAndTakesTheBackdropAway) {
    // A wide and a tall window, since the veil has to reach the edges in both. For 1920 x 1080 the
    // probed corners are (1918, 2) and (2, 1078).
    for (Vec2 window : {Vec2{1920, 1080}, Vec2{720, 1280}}) {
        Heroes h;
        h.t.world.camera().setScreenSize(window);
        h.show();
        h.meet("Decko");
        ASSERT_TRUE(h.active("Ostalo"));
        // The veil covers the whole window: a touch at any corner lowers the panel...
        for (Vec2 corner : {Vec2{window.x - 2, 2}, Vec2{2, window.y - 2}})
            EXPECT_EQ(h.skripta->RaycastFunct(corner), "Ostalo") << window.x << " " << corner.x;
        // ...but Back stays above it and leaves.
        EXPECT_EQ(h.skripta->RaycastFunct(h.t.screenPointOf(h.object("BackDugme"))), "BackDugme");
        h.tap("BackDugme");
        EXPECT_EQ(h.states(), std::vector<std::string>{"PromeniStanje:\"0\""}) << window.x;
        EXPECT_FALSE(h.active("Ostalo"));
    }
}

TEST(HeroesEkranSkripta, TheBackKeyLowersTheRaisedPanelFirst) {
    Heroes h;
    h.show();
    h.meet("Decko");
    h.back();
    EXPECT_FALSE(h.raised());
    EXPECT_FALSE(h.active("Ostalo"));
    // Lowering the panel uses up the key press; no screen change is sent.
    EXPECT_TRUE(h.states().empty());
    h.back();
    EXPECT_EQ(h.states(), std::vector<std::string>{"PromeniStanje:\"0\""});
}

TEST(HeroesEkranSkripta, ATouchOnTheBackdropLowersThePanel) {
    Heroes h;
    h.show();
    h.meet("Decko");
    h.t.tap(h.object("Ostalo"));  // its centre is clear of the panel's buttons
    EXPECT_FALSE(h.raised());
    EXPECT_TRUE(h.states().empty());
}

TEST(HeroesEkranSkripta, TheFramesKeepTheirLookAcrossLaterShowings) {
    Heroes h;
    h.show();
    h.meet("Devojka");
    h.tap("ChooseDugme");
    h.screen->setActive(false);
    h.t.prefs.setInt(keys::Igrac, 1);  // only the first showing reads the store
    h.show();
    // The choice made on the screen wins over the 1 written behind its back.
    EXPECT_TRUE(h.girlFramed());
}

TEST(HeroesEkranSkripta, AMissingDescriptionFileShowsEnglishAndLogsIt) {
    Heroes h;
    h.show();
    // No description file exists for this name, so loading has to fall back and leave the file's
    // path in the log.
    Session::current().jezik = "Nepostojeci";
    h.meet("Devojka");
    EXPECT_EQ(h.skripta->Ime1->text, "Mia");
    EXPECT_FALSE(h.skripta->OpisLikaTekst->text.empty());
    EXPECT_TRUE(h.t.log.contains("OpisLikova/NepostojeciInfo"));
}

TEST(HeroesEkranSkripta, ArabicIsShapedTheSameOnEveryCopyAndReadsTopDown) {
    Heroes h;
    h.show();
    Session::current().jezik = "Arapski";
    h.meet("Devojka");
    auto file = positional::load(h.t.resources, h.t.log, "Lokalizacija/OpisLikova/ArapskiInfo");
    // Entry 15 is the girl's name and entry 1 her description; the assert stops the test before a
    // short file is indexed out of range.
    ASSERT_GT(file.size(), 15u);
    EXPECT_EQ(h.skripta->Ime1->text, shapeArabic(file[15]));
    for (Label* l : {h.skripta->Ime1iza, h.skripta->Ime2, h.skripta->Ime2iza})
        EXPECT_EQ(l->text, h.skripta->Ime1->text);
    const std::string& opis = h.skripta->OpisLikaTekst->text;
    for (Label* l :
         {h.skripta->OpisLikaTekstiza, h.skripta->OpisLikaTekst2, h.skripta->OpisLikaTekst2iza})
        EXPECT_EQ(l->text, opis);
    // The first line holds the description's first word, not its last.
    std::string firstWord = file[1].substr(0, file[1].find(' '));
    std::string lastWord = file[1].substr(file[1].rfind(' ') + 1);
    // Without a line break firstLine would be the whole text, and the last word would be found in
    // it.
    ASSERT_NE(opis.find('\n'), std::string::npos);
    std::string firstLine = opis.substr(0, opis.find('\n'));
    EXPECT_NE(firstLine.find(shapeArabic(firstWord)), std::string::npos);
    EXPECT_EQ(firstLine.find(shapeArabic(lastWord)), std::string::npos);
}

TEST(HeroesEkranSkripta, ThaiTextsUseTheThaiFont) {
    Heroes h;
    h.show();
    Session::current().jezik = "Tajlandski";
    h.meet("Decko");
    EXPECT_NE(h.skripta->Ime1->text, "Max");
    // Kept now because the same label is reused for English further down.
    float thaiSize = h.skripta->OpisLikaTekst->size;
    for (Label* l : {h.skripta->Ime1, h.skripta->Ime1iza, h.skripta->OpisLikaTekst,
                     h.skripta->OpisLikaTekstiza})
        EXPECT_NE(l->font.find("Thai"), std::string::npos);
    Session::current().jezik = "Engleski";
    h.tap("BackDialogDugme");
    h.t.seconds(0.5);
    h.meet("Decko");
    EXPECT_EQ(h.skripta->Ime1->font.find("Thai"), std::string::npos);
    // Thai phrases each have a line, in smaller letters that do not stay for English.
    EXPECT_GT(h.skripta->OpisLikaTekst->size, thaiSize);
    EXPECT_EQ(h.skripta->OpisLikaTekst->text.find('\n'), std::string::npos);
}

// The Thai file marks its word boundaries, so its descriptions wrap in the panel's width as the
// other languages' do, as the file writes them.
TEST(HeroesEkranSkripta, ThaiDescriptionsWrapInThePanelsWidth) {
    Heroes h;
    h.show();
    // Taken before the switch to Thai, to prove that the switch leaves the wrap width alone.
    float width = h.skripta->OpisLikaTekst->maxWidth;
    ASSERT_GT(width, 0.0f);
    Session::current().jezik = "Tajlandski";
    h.meet("Devojka");
    auto file = positional::load(h.t.resources, h.t.log, "Lokalizacija/OpisLikova/TajlandskiInfo");
    ASSERT_GT(file.size(), 1u);
    // U+200B is the zero width space: a place to break a line that shows no gap.
    EXPECT_NE(file[1].find("\u200B"), std::string::npos);
    for (Label* l : {h.skripta->OpisLikaTekst, h.skripta->OpisLikaTekstiza, h.skripta->OpisLikaTekst2,
                     h.skripta->OpisLikaTekst2iza}) {
        EXPECT_EQ(l->text, file[1]);
        EXPECT_FLOAT_EQ(l->maxWidth, width);
    }
}

TEST(HeroesEkranSkripta, TheHeroesAreDrawnOnTheirOwnLayer) {
    Heroes h;
    h.show();
    EXPECT_EQ(h.object("Decko").sprite()->layer, h.object("Devojka").sprite()->layer);
    // A higher layer is drawn on top, so the hero covers its frame.
    EXPECT_GT(h.object("Decko").sprite()->layer, h.object("OkvirDecko").sprite()->layer);
}

}  // namespace
}  // namespace zb
