/*
 * Checks that a decimal number is shown with a point or a comma depending on the session language,
 * while the stored result keeps its point. The same four strings go to the panel twice, first as
 * the fixture starts it and then after the scene is loaded again in German, and the labels are
 * compared. Equations the panel makes itself are then held to the same rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSceneFixture.hpp"
#include "engine/Label.hpp"
#include "foundation/Session.hpp"

namespace zb {
namespace {

TEST(DecimalComma, ADecimalLevelInGermanShowsTheCommaOnTheEquationAndTheButtons) {
    test::BattleSceneFixture f(2, 1);
    f.t.world.send("GeneratorJednacine", "PrimiRezultat",
                   Value::Strings{"9.8", "9.7", "10.8", "5.4 + 4.4"});
    EXPECT_EQ(f.panel->Jednacina->text, "5.4 + 4.4");

    // The same battle entered in German, on a level of decimal additions.
    Session::current().jezik = "Nemacki";
    f.t.prefs.setInt(keys::SabiranjeOpcija, 4);
    f.t.world.loadSceneNow(2);
    f.t.frames(3);
    // Looked up again because the scene has been loaded anew since f.panel was set.
    auto* de = f.t.world.findAll("GeneratorJednacine", true).front()->get<GeneratorJednacine>();
    f.t.world.send("GeneratorJednacine", "PrimiRezultat",
                   Value::Strings{"9.8", "9.7", "10.8", "5.4 + 4.4"});
    EXPECT_EQ(de->Jednacina->text, "5,4 + 4,4");
    EXPECT_EQ(de->jed2->text, "5,4 + 4,4");
    Label* buttons[3] = {de->Rez1, de->Rez2, de->Rez3};
    std::string shown;
    // The space after each text marks its end, so "9,7 " cannot match the start of a longer
    // number.
    for (Label* l : buttons) shown += l->text + " ";
    EXPECT_NE(shown.find("9,7 "), std::string::npos) << shown;
    EXPECT_NE(shown.find("10,8 "), std::string::npos) << shown;
    EXPECT_EQ(shown.find('.'), std::string::npos) << shown;
    // The result keeps the point, and the right button is the one judged right.
    EXPECT_EQ(de->PoslednjiRezultat[3], "5.4 + 4.4");
    EXPECT_EQ(buttons[de->TacanPozicija]->text, "9,8");

    // The level must make a decimal every time: the raw text has a point and the label has only
    // commas.
    for (int i = 0; i < 5; ++i) {
        de->GenerishiJednacinu();
        ASSERT_EQ(de->PoslednjiRezultat.size(), 4u);
        const std::string& made = de->PoslednjiRezultat[3];
        ASSERT_NE(made.find('.'), std::string::npos) << made;
        const std::string& text = de->Jednacina->text;
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
        EXPECT_NE(text.find(','), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace zb
