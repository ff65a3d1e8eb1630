/*
 * Taps through the dialogs around continuing a lost battle and the boss introduction, checking
 * which dialog is active, which messages go out and what the session holds. ChainFixture builds
 * five dialogs and links them through their pointer fields; OpisFixture builds the introduction
 * screen with its pictures and labels. Both are put together by hand, with recorders standing
 * where the messages arrive, and a dialog has to be active before its buttons are tapped. The last
 * test checks Arabic letter joining on plain strings.
 */
#include <gtest/gtest.h>

#include "localization/ArabicShaping.hpp"
#include "engine/Label.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/ButtonLook.hpp"
#include "foundation/PrefKeys.hpp"
#include "host/VideoReklame.hpp"
#include "localization/XMLParser.hpp"
#include "menus/ContinueEkran.hpp"
#include "menus/KontrolaSve.hpp"
#include "menus/NoNetEkran.hpp"
#include "menus/NoOffersEkran.hpp"
#include "menus/OpisEkran.hpp"
#include "menus/PosleReklamaEkran.hpp"
#include "menus/UcitajSta.hpp"
#include "menus/WatchEkran.hpp"
#include "foundation/Fonts.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

using test::MessageRecorder;
using test::TestWorld;

// The dialog starts inactive, so a test opens it itself. x is raised before use, which puts three
// buttons at -3, 0 and 3. The first button of each dialog lands on the same spot, so two dialogs
// left open together would compete for one tap.
GameObject& dialog(World& w, const char* name, std::vector<const char*> buttons) {
    GameObject& d = w.create(name);
    float x = -6;
    for (const char* b : buttons) {
        GameObject& o = w.create(b, &d);
        o.localPosition = {x += 3, 0, 0};
        ButtonLook::makeButton(o, 2, 1);
    }
    d.setActive(false);
    return d;
}

// Counts the vignette as the battle outcome keeps it: on or off.
class Vignette : public Behaviour {
public:
    bool on = false;
    Vignette() {
        // The base class name is needed because the bool member "on" hides the inherited function
        // of that name.
        Behaviour::on("UkljuciVinjetu", [this] { on = true; });
        Behaviour::on("IskljuciVinjetu", [this] { on = false; });
    }
};

struct ChainFixture {
    TestWorld t;
    // These point into the world held by t and are valid as long as it is.
    GameObject *ponuda, *gledaj, *hvala, *bezNeta, *bezVidea, *oblaci;
    Vignette* vinjeta = nullptr;
    MessageRecorder* panel = nullptr;
    VideoReklame* most = nullptr;

    ChainFixture() {
        World& w = t.world;
        // Messages are addressed by object name, as in send("WatchEkran", ...), so the names given
        // here must stay those the dialogs send to.
        vinjeta = &w.create("GameplayKontroler").add<Vignette>();
        panel = &w.create("GeneratorJednacine")
                     .add<MessageRecorder>(std::vector<std::string>{"Oziveo"});
        most = &w.create("VideoReklame").add<VideoReklame>();
        oblaci = &w.create("oblaci");
        oblaci->setActive(false);
        ponuda = &dialog(w, "ContinueEkran", {"ContinueDugme", "EndGameDugme", "RestartDugme"});
        gledaj = &dialog(w, "WatchEkran", {"WatchDugme", "BackDugme"});
        hvala = &dialog(w, "PosleReklamaEkran", {"OkThanksDugme"});
        bezNeta = &dialog(w, "NoInternetEkran", {"OkInternetDugme"});
        bezVidea = &dialog(w, "NoOffersEkran", {"OkOffersDugme"});
        auto& c = ponuda->add<ContinueEkran>();
        c.WatchEkran = gledaj;
        c.Oblaci = oblaci;
        c.DugmeContinue = ponuda->child("ContinueDugme");
        auto& watch = gledaj->add<WatchEkran>();
        // The watch dialog has two ways out: on to the thanks after a finished video, or back to
        // the offer.
        watch.PosleVideoEkran = hvala;
        watch.ContinueEkran = ponuda;
        hvala->add<PosleReklamaEkran>();
        auto& noNet = bezNeta->add<NoNetEkran>();
        noNet.NoAdsEkran = bezVidea;
        noNet.WatchEkran = gledaj;
        noNet.ContinueEkran = ponuda;
        // The same clouds object serves the offer and the no-offers dialog, so either way out can
        // be checked on it.
        bezVidea->add<NoOffersEkran>().Oblaci = oblaci;
        t.frames(1);
    }
    void tap(const char* name) { t.tap(*t.world.find(name)); }
};

TEST(ContinueChain, TheVideoRevivesTheHeroWithTheBattleDarkUntilTheLastDialogCloses) {
    ChainFixture f;
    f.ponuda->setActive(true);
    // The button is left enlarged on purpose: when the dialog comes back, its scale must be 1
    // again.
    f.ponuda->child("ContinueDugme")->localScale = {1.3f, 1.3f, 1};
    EXPECT_TRUE(f.vinjeta->on);
    f.tap("ContinueDugme");
    EXPECT_TRUE(f.gledaj->activeSelf());
    EXPECT_FALSE(f.ponuda->activeSelf());
    EXPECT_TRUE(f.vinjeta->on);
    f.tap("BackDugme");
    EXPECT_TRUE(f.ponuda->activeSelf());
    EXPECT_FLOAT_EQ(f.ponuda->child("ContinueDugme")->localScale.x, 1.0f);

    f.tap("ContinueDugme");
    f.tap("WatchDugme");
    EXPECT_TRUE(f.gledaj->activeSelf());  // nothing moves until the host answers
    // The test plays the host here and reports the video as watched.
    f.t.world.send("WatchEkran", "OdgledaoReklame");
    EXPECT_TRUE(f.hvala->activeSelf());
    EXPECT_FALSE(f.gledaj->activeSelf());
    EXPECT_TRUE(f.vinjeta->on);
    f.tap("OkThanksDugme");
    // The whole list is compared, so the revival must be sent exactly once; "none" is recorded
    // when a message carries no argument.
    EXPECT_EQ(f.panel->received, std::vector<std::string>{"Oziveo:none"});
    EXPECT_FALSE(f.hvala->activeSelf());
    EXPECT_FALSE(f.vinjeta->on);

    // The vignette is off after the thanks dialog, so the last check proves that returning to the
    // offer darkens the battle again.
    f.gledaj->setActive(true);
    f.t.world.send("WatchEkran", "PrekinuoReklame");
    EXPECT_TRUE(f.ponuda->activeSelf());
    EXPECT_TRUE(f.vinjeta->on);
}

TEST(ContinueChain, WithoutInternetOrVideoTheWayLeadsBackToTheMap) {
    ChainFixture f;
    f.most->PozicijaNet = 1;
    f.bezNeta->setActive(true);
    // Opening the dialog by itself moves the value from 1 to 2.
    EXPECT_EQ(f.most->PozicijaNet, 2);
    f.t.world.send("NoInternetEkran", "NemaReklame");
    EXPECT_TRUE(f.bezVidea->activeSelf());
    EXPECT_FALSE(f.bezNeta->activeSelf());
    // Both values start as the opposite of what is expected, so the checks pass only if the button
    // writes them.
    Session::current().PrivremenoMrtav = true;
    Session::current().pomStanje = 0;
    f.tap("OkOffersDugme");
    EXPECT_FALSE(Session::current().PrivremenoMrtav);
    EXPECT_EQ(Session::current().pomStanje, 5);
    EXPECT_EQ(Session::current().UcitajNivo, 1);
    EXPECT_TRUE(f.oblaci->activeSelf());
}

TEST(ContinueChain, GivingUpOrRestartingLeavesThroughTheClouds) {
    ChainFixture f;
    f.ponuda->setActive(true);
    Session::current().PrivremenoMrtav = true;
    f.tap("RestartDugme");
    // UcitajNivo tells the two ways out apart: 2 after a restart, 1 after giving up.
    EXPECT_EQ(Session::current().UcitajNivo, 2);
    EXPECT_TRUE(f.oblaci->activeSelf());
    f.oblaci->setActive(false);  // that transition over: the dialog is shown again
    f.tap("EndGameDugme");
    EXPECT_EQ(Session::current().UcitajNivo, 1);
    EXPECT_EQ(Session::current().pomStanje, 5);
    EXPECT_FALSE(Session::current().PrivremenoMrtav);
}

struct OpisFixture {
    TestWorld t;
    OpisEkran* opis = nullptr;
    GameObject* ekran = nullptr;
    MessageRecorder* gameplay = nullptr;
    std::vector<GameObject*> slike;

    // Language, level, pictures and labels must all be in place before the screen is activated at
    // the end, because it fills itself in from them; the frame after that lets it finish.
    explicit OpisFixture(int level, const char* jezik = "Engleski") {
        Session::current().jezik = jezik;
        t.prefs.setInt(keys::TrenutniNivo, level);
        gameplay = &t.world.create("GameplayKontroler")
                        .add<MessageRecorder>(std::vector<std::string>{"UkljuciMatematiku"});
        ekran = &dialog(t.world, "OpisEkran", {"ChooseDugme"});
        opis = &ekran->add<OpisEkran>();
        for (int k = 0; k < 12; ++k) {
            slike.push_back(&t.world.create("Dino", ekran));
            // All pictures start hidden, so one found active later was turned on by the screen.
            slike.back()->setActive(false);
            opis->Dinos[static_cast<size_t>(k)] = slike.back();
        }
        // The table holds the addresses of the eight label fields, so the loop can point each at a
        // new label.
        Label** labels[] = {&opis->OpisLikaTekst, &opis->OpisLikaTekstiza, &opis->Ime1,
                            &opis->Ime1iza,       &opis->OpisLikaTekst2,   &opis->OpisLikaTekst2iza,
                            &opis->Ime2,          &opis->Ime2iza};
        for (Label** l : labels) *l = &t.world.create("Tekst", ekran).addLabel();
        ekran->setActive(true);
        t.frames(1);
    }
};

TEST(OpisEkran, TheBossOfTheLevelIsIntroducedFromTheDescriptionFile) {
    // The temporary TestWorld lasts to the end of the full expression, so the loaded text is still
    // there while it is parsed.
    auto texts = OpisEkran::ucitajTekstove(
        *TestWorld().resources.loadText("Lokalizacija/OpisLikova/EngleskiInfo"));
    ASSERT_EQ(texts.size(), 28u);
    struct Case {
        int level, picture;
    };
    for (Case c : {Case{5, 0}, Case{60, 11}}) {
        OpisFixture f(c.level);
        // One boss comes every five levels. Level 5 gives k = 1: description 2, name 16, picture
        // 0. Level 60 gives k = 12: description 13, name 27, which is the last of the 28 texts,
        // and picture 11.
        int k = c.level / 5;
        EXPECT_EQ(f.opis->OpisLikaTekst->text, texts[static_cast<size_t>(k + 1)]);
        EXPECT_EQ(f.opis->Ime1->text, texts[static_cast<size_t>(k + 15)]);
        for (Label* l :
             {f.opis->OpisLikaTekstiza, f.opis->OpisLikaTekst2, f.opis->OpisLikaTekst2iza})
            EXPECT_EQ(l->text, f.opis->OpisLikaTekst->text);
        for (Label* l : {f.opis->Ime1iza, f.opis->Ime2, f.opis->Ime2iza})
            EXPECT_EQ(l->text, f.opis->Ime1->text);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(f.slike[static_cast<size_t>(i)]->activeSelf(), i == c.picture);
    }
    // The loop takes its expected values from the file itself; these two names pin the offset of
    // 15.
    EXPECT_EQ(texts[16], "Chief Rocky");
    EXPECT_EQ(texts[27], "Emperor Goldie");
}

// Thai has its own font: the ordinary one has no Thai letters.
TEST(OpisEkran, ThaiNamesAndDescriptionsUseTheThaiFont) {
    OpisFixture f(60, "Tajlandski");
    for (Label* l : {f.opis->OpisLikaTekst, f.opis->OpisLikaTekstiza, f.opis->Ime1, f.opis->Ime2iza})
        EXPECT_EQ(l->font, fonts::Thai);
    // French is the counter-check: setting the Thai font for every language would pass the first
    // half.
    OpisFixture fr(60, "Francuski");
    EXPECT_NE(fr.opis->Ime1->font, fonts::Thai);
}

TEST(OpisEkran, TheBackKeyStartsTheFightLikeTheButton) {
    OpisFixture f(10);
    // The key is set before the frame in which the screen reads it.
    f.t.world.input().backReleased = true;
    f.t.frames(1);
    EXPECT_EQ(f.gameplay->received, std::vector<std::string>{"UkljuciMatematiku:5"});
    EXPECT_FALSE(f.ekran->activeSelf());
}

TEST(OpisEkran, AFilesTextsAreItsRootsChildrenWithTheirWholeContent) {
    auto texts = OpisEkran::ucitajTekstove("<a><b>one</b>\n  <c>t<i>w</i>o</c><d/></a>");
    // Text inside a nested tag is joined into its parent's, spaces between children add no entry,
    // and an empty element still gives an empty string, so the positions after it do not shift. An
    // unclosed file gives an empty list.
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", ""}));
    EXPECT_TRUE(OpisEkran::ucitajTekstove("<a><b>").empty());
}

TEST(ArabicShaping, LettersJoinInDisplayOrderAndOtherTextStays) {
    // "salam": seen, lam, alef, meem; lam and alef become one ligature, and the order turns.
    std::string shaped = shapeArabic("\u0633\u0644\u0627\u0645");
    EXPECT_EQ(shaped, "\uFEE1\uFEFC\uFEB3");  // meem alone, lam-alef final, seen initial
    // Four letters become three signs; the alef taken into the ligature must not leave an
    // invisible U+FEFF behind.
    EXPECT_EQ(shaped.find("\uFEFF"), std::string::npos);
    EXPECT_EQ(shapeArabic("Level 5"), "Level 5");
    EXPECT_EQ(shapeArabic(""), "");
}

}  // namespace
}  // namespace zb
