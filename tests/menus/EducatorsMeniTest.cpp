/*
 * Puts known counts and mistake lists into the preference store, shows the educators screen and
 * compares its labels, bars and dialog with them. Since the screen reads the store as it is shown,
 * a test writes its keys first, or hides the screen and shows it again after a change. The reset
 * tests go the other way: they tap through the dialog and check both the labels and the stored
 * keys. Requests to change screen are read back through states() as recorded messages.
 */
#include <gtest/gtest.h>

#include "engine/PreferenceStore.hpp"
#include "foundation/Greske.hpp"
#include "foundation/PrefKeys.hpp"
#include "foundation/Session.hpp"
#include "menus/EducatorsMeni.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/MenuScreenFixture.hpp"

namespace zb {
namespace {

struct Educators : test::MenuScreenFixture {
    EducatorsMeni* meni = nullptr;
    Educators() : MenuScreenFixture(scenes::buildEducatorsScreen) {
        meni = screen->get<EducatorsMeni>();
    }
    // Joins the two labels of a category as right/wrong, so one vector comparison covers the whole
    // screen; the index is the category number k used in keys::Tacni(k) and keys::Netacni(k).
    std::vector<std::string> counts() const {
        std::vector<std::string> out;
        for (int k = 0; k < EducatorsMeni::kKategorije; ++k)
            out.push_back(meni->TacniTekstovi[k]->text + "/" + meni->NetacniTekstovi[k]->text);
        return out;
    }
    bool dialogOpen() const { return meni->Dialog->activeSelf(); }
};

// The equations being practised again: hidden until the switch is on or any are kept; their
// number, and the ten newest as they were shown, five a line.
TEST(EducatorsMeni, ThePracticeListShowsHowManyAndTheTenNewest) {
    Educators e;
    // Hiding first matters: the store is read when the screen becomes active, so a second show()
    // alone could leave the old texts.
    auto again = [&e] {
        e.screen->setActive(false);
        e.show();
    };
    again();
    EXPECT_FALSE(e.meni->GreskeDeo->activeSelf());
    e.t.prefs.setString(keys::PonoviGreske, "a");
    again();
    EXPECT_TRUE(e.meni->GreskeDeo->activeSelf());
    EXPECT_EQ(e.meni->GreskeBroj->text, "0");
    EXPECT_EQ(e.meni->GreskeListe[0]->text, "");

    std::vector<Greske::Stavka> kept;
    // New entries go at the end, so of these 12 the ten newest are 12 down to 3, and 1 x 7 and 2 x
    // 7 drop out. The first label takes 12 to 8, the second 7 to 3.
    for (int i = 1; i <= 12; ++i) {
        Greske::Stavka s;
        s.tacan = std::to_string(i * 7);
        s.jednacina = std::to_string(i) + " x 7";
        kept.push_back(s);
    }
    kept[11].jednacina = "1.5 + 2.25";  // the newest, with decimals
    kept[11].tacan = "3.75";
    kept[10].jednacina = "24";  // a number to make: shown with its right answer
    kept[10].tacan = "4 x 6";
    e.t.prefs.setString(keys::GreskeLista, Greske::zapisi(kept));
    e.t.prefs.setString(keys::PonoviGreske, "b");  // kept ones show even with the switch off
    // French writes decimals with a comma, so the stored 1.5 + 2.25 must appear as 1,5 + 2,25.
    Session::current().jezik = "Francuski";
    again();
    EXPECT_TRUE(e.meni->GreskeDeo->activeSelf());
    EXPECT_EQ(e.meni->GreskeBroj->text, "12");
    EXPECT_EQ(e.meni->GreskeListe[0]->text,
              "1,5 + 2,25    4 x 6 = 24    10 x 7    9 x 7    8 x 7");
    EXPECT_EQ(e.meni->GreskeListe[1]->text, "7 x 7    6 x 7    5 x 7    4 x 7    3 x 7");
    // A damaged list shows none and says so in the log.
    e.t.prefs.setString(keys::GreskeLista, "g1\nnot an entry");
    again();
    EXPECT_EQ(e.meni->GreskeBroj->text, "0");
    EXPECT_EQ(e.meni->GreskeListe[0]->text, "");
    EXPECT_TRUE(e.t.log.contains("kept mistakes: entry 1 is skipped"));
}

TEST(EducatorsMeni, AFreshInstallShowsZeroEverywhereAndNoBars) {
    Educators e;
    KontrolaSve::PrvoPokretanje(e.t.prefs);
    e.show();
    EXPECT_EQ(e.counts(), std::vector<std::string>(16, "0/0"));
    for (int k = 0; k < 16; ++k) {
        // Without answers there is no share to show: the text stays empty, unlike category 15 in
        // the next test, whose 0 right of 4 gives 0 %.
        EXPECT_FALSE(e.meni->Udeli[k]->activeSelf());
        EXPECT_EQ(e.meni->UdeliTekstovi[k]->text, "");
    }
}

TEST(EducatorsMeni, EachCategoryShowsItsOwnKeysAndShareOfRightAnswers) {
    Educators e;
    // 3 right of 3 + 1 answers is 75 %. Categories 9 and 15 get one key each, so the missing one
    // has to count as 0.
    e.t.prefs.setInt(keys::Tacni(2), 3);
    e.t.prefs.setInt(keys::Netacni(2), 1);
    e.t.prefs.setInt(keys::Tacni(9), 7);
    e.t.prefs.setInt(keys::Netacni(15), 4);
    e.show();
    std::vector<std::string> expected(16, "0/0");
    expected[2] = "3/1";
    expected[9] = "7/0";
    expected[15] = "0/4";
    EXPECT_EQ(e.counts(), expected);
    EXPECT_EQ(e.meni->UdeliTekstovi[2]->text, "75 %");
    EXPECT_EQ(e.meni->UdeliTekstovi[9]->text, "100 %");
    EXPECT_EQ(e.meni->UdeliTekstovi[15]->text, "0 %");
    EXPECT_NEAR(e.meni->Udeli[2]->sprite()->size.x, 0.75f * e.meni->SirinaTrake, 1e-4f);
    EXPECT_NEAR(e.meni->Udeli[9]->sprite()->size.x, e.meni->SirinaTrake, 1e-4f);
    // The bar grows from the left end of its track.
    EXPECT_NEAR(e.meni->Udeli[2]->localPosition.x - e.meni->Udeli[2]->sprite()->size.x / 2,
                -e.meni->SirinaTrake / 2, 1e-4f);
    // A share of 0 % keeps its text but has no bar.
    EXPECT_FALSE(e.meni->Udeli[15]->activeSelf());
    // The colour depends on the share: 75 % and 100 % differ in red.
    EXPECT_NE(e.meni->Udeli[2]->sprite()->color.r, e.meni->Udeli[9]->sprite()->color.r);
}

TEST(EducatorsMeni, CountsAreReadEachTimeTheScreenIsShown) {
    Educators e;
    e.show();
    e.screen->setActive(false);
    e.t.prefs.setInt(keys::Tacni(0), 5);
    e.show();
    EXPECT_EQ(e.meni->TacniTekstovi[0]->text, "5");
}

TEST(EducatorsMeni, ADamagedNegativeCountShowsAsZero) {
    Educators e;
    e.t.prefs.setInt(keys::Tacni(4), -3);
    e.t.prefs.setInt(keys::Netacni(4), 2);
    e.show();
    EXPECT_EQ(e.counts()[4], "0/2");
}

TEST(EducatorsMeni, ResetAsksFirstAndNoChangesNothing) {
    Educators e;
    e.t.prefs.setInt(keys::Tacni(3), 8);
    e.t.prefs.setInt(keys::Netacni(12), 2);
    e.show();
    e.tap("ResetDugme");
    EXPECT_TRUE(e.dialogOpen());
    e.tap("NoResetDugme");
    EXPECT_FALSE(e.dialogOpen());
    EXPECT_EQ(e.t.prefs.getInt(keys::Tacni(3)), 8);
    EXPECT_EQ(e.t.prefs.getInt(keys::Netacni(12)), 2);
    EXPECT_EQ(e.counts()[3], "8/0");
    EXPECT_TRUE(e.states().empty());
}

TEST(EducatorsMeni, ResetWithYesClearsAllThirtyTwoKeysAndLabelsAtOnce) {
    Educators e;
    for (int k = 0; k < 16; ++k) {
        // No value is 0, so a key the reset misses would show up; k = 15 stores 16 and 31.
        e.t.prefs.setInt(keys::Tacni(k), k + 1);
        e.t.prefs.setInt(keys::Netacni(k), 2 * k + 1);
    }
    e.show();
    e.tap("ResetDugme");
    e.tap("YesResetDugme");
    EXPECT_FALSE(e.dialogOpen());
    EXPECT_EQ(e.counts(), std::vector<std::string>(16, "0/0"));
    for (int k = 0; k < 16; ++k) {
        // The reset writes 0 and keeps the key; has() would fail if it were deleted.
        EXPECT_TRUE(e.t.prefs.has(keys::Tacni(k)));
        EXPECT_EQ(e.t.prefs.getInt(keys::Tacni(k)), 0);
        EXPECT_EQ(e.t.prefs.getInt(keys::Netacni(k)), 0);
        EXPECT_FALSE(e.meni->Udeli[k]->activeSelf());
    }
}

TEST(EducatorsMeni, TheBackKeyClosesOnlyTheOpenDialog) {
    Educators e;
    e.show();
    e.tap("ResetDugme");
    e.back();
    EXPECT_FALSE(e.dialogOpen());
    EXPECT_TRUE(e.states().empty());
    e.back();
    EXPECT_EQ(e.states(), std::vector<std::string>{"PromeniStanje:\"0\""});
}

TEST(EducatorsMeni, TheBackButtonLeavesEvenWithTheDialogOpen) {
    Educators e;
    e.show();
    e.tap("ResetDugme");
    e.tap("BackDugme");
    EXPECT_EQ(e.states(), std::vector<std::string>{"PromeniStanje:\"0\""});
}

}  // namespace
}  // namespace zb
