/*
 * Builds the menu scene in a stored language and compares labels of the math options, map and quit
 * screens with the texts expected there. The kCases table gives for each label its path, the
 * position handed to engleski() and the German text. Menu loads the scene and walks a path,
 * shown() pairs the English label found there with the filled copy beside it, and the tests check
 * which of the two is active and what it says.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Label.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/XMLParser.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

// The real menu scene in the language stored before it loads.
struct Menu {
    test::TestWorld t;
    explicit Menu(const char* jezik) {
        t.prefs.setString("jezik", jezik);
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        t.world.loadSceneNow(1);
    }
    // The first name is searched in the whole world and must match exactly one object; the names
    // after it are looked up from the object before. Any miss, and an empty path, gives null.
    GameObject* at(std::initializer_list<const char*> path) {
        GameObject* o = nullptr;
        for (const char* name : path) {
            if (!o) {
                auto all = t.world.findAll(name, true);
                o = all.size() == 1 ? all.front() : nullptr;
            } else {
                o = o->child(name);
            }
            if (!o) return nullptr;
        }
        return o;
    }
};

// The English label of a place and the label filled in its place for the other languages.
struct Shown {
    GameObject* english = nullptr;
    GameObject* filled = nullptr;
};
// A null place gives two null pointers, and a place without a matching copy leaves filled null, so
// callers assert both before using them.
Shown shown(GameObject* place) {
    Shown s;
    if (!place) return s;
    // A label with a behaviour hands its text to a child; a plain one keeps it.
    GameObject* english = place->child("EngleskiTekst");
    s.english = english ? english : place;
    for (GameObject* o : s.english->parent()->children()) {
        // The prefix test runs first, so the name has at least six characters when its last three
        // are cut. The copy ending in "iza" is skipped here; the German test finds it from the
        // filled label's name.
        const std::string& n = o->name();
        // Labels sharing a parent (the two halves of a switch) are told apart by their place.
        if (n.rfind("Kopija", 0) == 0 && n.substr(n.size() - 3) != "iza" &&
            o->localPosition.x == s.english->localPosition.x &&
            o->localPosition.y == s.english->localPosition.y)
            s.filled = o;
    }
    return s;
}

struct Case {
    // The list does not own its strings' array; brace-initialising kCases at namespace scope keeps
    // that array alive as long as the table.
    std::initializer_list<const char*> path;
    int position;
    const char* german;
};
const Case kCases[] = {
    {{"MatematikaEkran", "RedSab", "SabiranjeOpseg0", "OpcijaTekst"}, 73, "bis 10"},
    {{"MatematikaEkran", "RedOdu", "OduzimanjeOpseg3", "OpcijaTekst"}, 76, "bis 1000"},
    {{"MatematikaEkran", "RedMno", "MnozenjeOpseg0", "OpcijaTekst"}, 77, "mal 1, 2, 5 und 10"},
    {{"MatematikaEkran", "RedDelj", "DeljenjeOpseg0", "OpcijaTekst"}, 80, "durch 1, 2, 5 und 10"},
    {{"MatematikaEkran", "RedDelj", "DeljenjeOpseg2", "OpcijaTekst"}, 82, "durch 9 bis 25"},
    {{"MatematikaEkran", "RedMno", "HolderSliderMno", "StazaUkljuceno", "UkljucenoTekst"},
     83,
     "AN"},
    {{"MatematikaEkran", "RedSab", "HolderSliderSab", "StazaIskljuceno", "IskljucenoTekst"},
     84,
     "AUS"},
    {{"MapaEkran", "NaslovTekst"}, 85, "Wähle ein Level"},
    {{"QuitEkran", "QuitKartica", "QuitTekst"}, 86, "Möchtest du aufhören zu spielen?"},
};

TEST(MenuTexts, TheMathOptionsMapAndQuitTextsAreEnglishFromTheEnglishFile) {
    Menu m("Engleski");
    // The loop compares labels with engleski() itself, so one literal text pins what that function
    // returns.
    EXPECT_EQ(engleski(73), "up to 10");
    for (const Case& c : kCases) {
        Shown s = shown(m.at(c.path));
        ASSERT_TRUE(s.english && s.english->label()) << c.position;
        EXPECT_EQ(s.english->label()->text, engleski(c.position)) << c.position;
        EXPECT_TRUE(s.english->activeSelf()) << c.position;
        // The filled copy exists in English too, inactive.
        ASSERT_TRUE(s.filled) << c.position;
        EXPECT_FALSE(s.filled->activeSelf()) << c.position;
    }
    for (const auto& line : m.t.log.lines())
        EXPECT_EQ(line.text.find("has no label"), std::string::npos) << line.text;
}

TEST(MenuTexts, AnotherLanguageFillsThemAndHidesTheEnglishOnes) {
    Menu m("Nemacki");
    for (const Case& c : kCases) {
        Shown s = shown(m.at(c.path));
        ASSERT_TRUE(s.english && s.filled) << c.position;
        EXPECT_FALSE(s.english->activeSelf()) << c.position;
        EXPECT_TRUE(s.filled->activeSelf()) << c.position;
        EXPECT_EQ(s.filled->label()->text, c.german) << c.position;
        GameObject* behind = s.filled->parent()->child(s.filled->name() + "iza");
        ASSERT_TRUE(behind);
        EXPECT_EQ(behind->label()->text, c.german) << c.position;
    }
    // Back to English: the ready-made labels return, the filled ones go.
    Session::current().jezik = "Engleski";
    // The call takes no language, so the session has to hold the new one first.
    m.t.world.find("XMLParser")->get<XMLParser>()->PromeniJezik();
    Shown s = shown(m.at(kCases[0].path));
    EXPECT_TRUE(s.english->activeSelf());
    EXPECT_FALSE(s.filled->activeSelf());
}

}  // namespace
}  // namespace zb
