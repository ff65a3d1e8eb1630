#include <gtest/gtest.h>

#include "engine/Label.hpp"
#include "foundation/PrefKeys.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/XMLParser.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// The real battle scene of level 1 in the language the menu left.
struct Battle {
    test::TestWorld t;
    explicit Battle(const char* jezik) {
        Session::current().jezik = jezik;
        t.prefs.setInt(keys::TrenutniNivo, 1);
        t.prefs.setString(keys::Sabiranje, "a");
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        t.world.loadSceneNow(2);
        t.frames(2);
    }
    GameObject* one(const char* name) {
        auto all = t.world.findAll(name, true);
        return all.size() == 1 ? all.front() : nullptr;
    }
    std::string text(const char* name) {
        GameObject* o = one(name);
        return o && o->label() ? o->label()->text : "<" + std::string(name) + " not one label>";
    }
};

TEST(BattleTexts, EnglishLabelsComeFromTheEnglishFileAndTheFilledOnesWaitHidden) {
    Battle b("Engleski");
    // Slot 22 is the pause screen's resume button, slot 3 the last level's line.
    EXPECT_EQ(b.one("Tekst22")->activeSelf(), false);
    GameObject* resume = b.one("ResumeDugme");
    ASSERT_TRUE(resume);
    GameObject* english = resume->child("Natpis");
    ASSERT_TRUE(english && english->label());
    EXPECT_EQ(english->label()->text, engleski(0));
    EXPECT_TRUE(english->activeSelf());
    EXPECT_EQ(resume->child("Natpisiza")->label()->text, engleski(0));
    EXPECT_EQ(b.text("Tekst3"), "");
    GameObject* last = b.one("SezdesetiEkran");
    EXPECT_EQ(last->child("Poruka")->label()->text, "All 60 levels are cleared!");
    // A button's own text moves to a child, so it can be hidden without the button.
    GameObject* cont = b.one("ContinueDugme");
    EXPECT_FALSE(cont->label());
    EXPECT_EQ(cont->child("EngleskiTekst")->label()->text, engleski(56));
    // Every English text has its box.
    EXPECT_GT(cont->child("EngleskiTekst")->label()->fit.x, 0.0f);
    // Every slot found its label in the scene.
    for (const auto& line : b.t.log.lines())
        EXPECT_EQ(line.text.find("has no label"), std::string::npos) << line.text;
}

TEST(BattleTexts, AnotherLanguageFillsTheSecondSetAndTheLevelCaption) {
    Battle b("Francuski");
    EXPECT_EQ(b.text("Tekst22"), "Jouer");
    EXPECT_TRUE(b.one("Tekst22")->activeSelf());
    EXPECT_TRUE(b.one("Tekst22iza")->activeSelf());
    EXPECT_FALSE(b.one("ResumeDugme")->child("Natpis")->activeSelf());
    EXPECT_EQ(b.text("Tekst7"), "OK");
    EXPECT_EQ(b.text("Tekst3").find('#'), std::string::npos);
    EXPECT_NE(b.text("Tekst3").find("60"), std::string::npos);
    // A line of the file that no slot shows is filled too, in place of the English one.
    GameObject* quit = b.one("QuitDialog");
    EXPECT_FALSE(quit->child("Pitanje")->activeSelf());
    ASSERT_TRUE(quit->child("Kopija0_0"));
    EXPECT_TRUE(quit->child("Kopija0_0")->activeSelf());
    EXPECT_EQ(quit->child("Kopija0_0")->label()->text, "Ta progression dans ce niveau sera perdue.");
    EXPECT_EQ(quit->child("Kopija0_0iza")->label()->text, "Ta progression dans ce niveau sera perdue.");
    // The last level's second line (position 41) as well.
    EXPECT_FALSE(b.one("SezdesetiEkran")->child("Kopija2_0")->label()->text.empty());
    b.t.seconds(4);
    EXPECT_EQ(b.text("NivoBroj"), "Niveau 1");
}

}  // namespace
}  // namespace zb
