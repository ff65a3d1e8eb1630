/*
 * Checks the three binders that fill a scene's labels from a language file: XMLParser for the
 * menu, XMLDrugaScena for the battle and XMLContinue for a screen that binds when first shown.
 * Lists makes the labels, a fixture wires them to a binder on an inactive object, and activating
 * that object makes the binder read the language and fill or switch the labels. The tests then
 * compare text, visibility, scale, font and material with the same files read through fileTexts(),
 * or with small files written by Folder. The current language lives in the shared Session, so it
 * is set after the world is built.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "menus/IzvestajTekstovi.hpp"
#include "foundation/ChildTexts.hpp"
#include "engine/Label.hpp"
#include "foundation/PrefKeys.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/CitanjeTekstovi.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "localization/GreskeTekstovi.hpp"
#include "localization/PositionalXml.hpp"
#include "localization/Vezivanje.hpp"
#include "localization/XMLContinue.hpp"
#include "localization/XMLDrugaScena.hpp"
#include "localization/XMLParser.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

// The game's own file, read without touching the session.
std::vector<std::string> fileTexts(const std::string& jezik) {
    // A log of its own keeps this read out of the log that a test searches for messages.
    Log log;
    log.setEcho(false);
    Resources resources(ZBIRKO_RESOURCE_DIR, log);
    return positional::load(resources, log, "Lokalizacija/Interfejs/" + jezik + "Interfejs");
}

// A world whose resource folder is a temporary one, for language files made to be broken.
struct Folder {
    // The process id keeps test programs that run side by side apart. Two Folders in one process
    // share the path, and the first one destroyed removes it, so only one may be alive at a time.
    fs::path root = fs::temp_directory_path() / ("zbirko-binders-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(root / "Lokalizacija/Interfejs"); }
    ~Folder() { fs::remove_all(root); }
    void write(const std::string& jezik, const std::string& xml) {
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before a binder opens the file. Binary mode keeps the bytes exactly as the test gave
        // them.
        std::ofstream(root / "Lokalizacija/Interfejs" / (jezik + "Interfejs.xml"), std::ios::binary)
            << xml;
    }
};

// A world over a resource folder of the test's choice. Members are built in the order they are
// declared, so log has to stand before resources, and everything handed to Services before world.
struct OwnWorld {
    MemoryPreferenceStore prefs;
    Random random{1};
    Log log;
    RecordingAudioDevice audio;
    Resources resources;
    World world{Services{prefs, random, log, audio, resources}};
    explicit OwnWorld(const std::string& root) : resources(root, log) {
        // The session outlives a single world, so what an earlier test left in it is cleared here.
        // A test that needs a language sets it after this constructor has run.
        Session::reset();
        log.setEcho(false);
    }
    // Looks for a part of a line, so a test need not know the whole wording of a message.
    bool logged(const std::string& part) const {
        for (const auto& line : log.lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
};

// Label objects in the shape a scene gives the binders: `n` per list, all active.
struct Lists {
    // The world owns the objects and these are plain pointers, so a Lists is good only as long as
    // its world. A name ending in 2 is the second layer, which has to show the same as the first.
    std::vector<GameObject*> engleski, engleski2, tekstovi, tekstovi2, ostali, ostali2;
    Lists(World& w, size_t n, bool ostaliToo = false) {
        for (size_t i = 0; i < n; ++i) {
            auto make = [&](const std::string& name, std::vector<GameObject*>& into, float scale) {
                GameObject& o = w.create(name + std::to_string(i));
                Label& l = o.addLabel();
                // A marker text: a label that still reads "scene 3" after binding was not written
                // to.
                l.text = "scene " + std::to_string(i);
                // Even labels are regular and odd ones bold, so a test can tell whether a binder
                // kept the weight of each label.
                l.font = i % 2 ? fonts::Bold : fonts::Regular;
                o.localScale = {scale, scale, 1};
                into.push_back(&o);
            };
            // Odd scales show whether each label's own recorded scale is used.
            float scale = 1.0f + 0.1f * static_cast<float>(i % 3);
            // All four labels of an index get the same scale, so one recorded value serves both
            // layers: index 4 gives 1.1, index 5 gives 1.2.
            make("E", engleski, scale);
            make("E2_", engleski2, scale);
            make("T", tekstovi, scale);
            make("T2_", tekstovi2, scale);
        }
        // These labels get no text here. The tests look only at whether they are shown and in
        // which font and material.
        if (ostaliToo)
            for (auto* list : {&ostali, &ostali2})
                for (int i = 0; i < 2; ++i) {
                    GameObject& o = w.create("O");
                    o.addLabel().font = fonts::Regular;
                    list->push_back(&o);
                }
    }
    template <class Binder>
    void wire(Binder& b) {
        b.EngleskiTekstovi = engleski;
        b.EngleskiTekstovi2 = engleski2;
        b.Tekstovi = tekstovi;
        b.Tekstovi2 = tekstovi2;
        // Two separate objects, so comparing pointers tells which of them a label was given.
        b.ObicanMat = std::make_shared<Material>();
        b.ThaiMat = std::make_shared<Material>();
    }
    // Looks at each object's own switch, not at its parents. An empty list passes for either
    // value, so the check says something only about lists that were filled.
    static bool allActive(const std::vector<GameObject*>& list, bool active) {
        for (GameObject* o : list)
            if (o->activeSelf() != active) return false;
        return true;
    }
};

// Building and loading are separate steps, so that a test can store a language in between. parser
// is null until load() has run. t stands before lists because the labels are made in its world.
struct MenuBinder {
    test::TestWorld t;
    Lists lists{t.world, XMLParser::kSlotovi, true};
    XMLParser* parser = nullptr;
    void load() {
        // Wired before it loads, as a scene does.
        GameObject& o = t.world.create("XMLParser");
        o.setActive(false);
        parser = &o.add<XMLParser>();
        lists.wire(*parser);
        parser->OstaliTekstovi = lists.ostali;
        parser->OstaliTekstovi2 = lists.ostali2;
        // Activation is what starts the binder, so a list assigned after this line would miss the
        // first binding.
        o.setActive(true);
    }
    // Sets both the stored and the current language before the rebind, so the two agree whichever
    // of them is read.
    void change(const std::string& jezik) {
        t.prefs.setString(keys::jezik, jezik);
        Session::current().jezik = jezik;
        parser->PromeniJezik();
    }
};

TEST(XMLParser, WithNoLanguageStoredEnglishIsStoredAndShownWithoutReadingAFile) {
    Folder empty;  // no language file at all: reading one would be logged
    OwnWorld w(empty.root.string());
    Lists lists(w.world, XMLParser::kSlotovi, true);
    GameObject& o = w.world.create("XMLParser");
    o.setActive(false);
    auto& parser = o.add<XMLParser>();
    lists.wire(parser);
    // Only the first list of these labels is wired, so the binder also has to cope with the second
    // one left unset.
    parser.OstaliTekstovi = lists.ostali;
    o.setActive(true);
    EXPECT_EQ(w.prefs.getString(keys::jezik), "Engleski");
    EXPECT_EQ(Session::current().jezik, "Engleski");
    EXPECT_TRUE(Lists::allActive(lists.engleski, true) && Lists::allActive(lists.engleski2, true));
    EXPECT_TRUE(Lists::allActive(lists.tekstovi, false) &&
                Lists::allActive(lists.tekstovi2, false));
    EXPECT_TRUE(Lists::allActive(lists.ostali, false));
    // The message about a file that lacks positions carries its path, and each such path contains
    // "Interfejs". None in the log means no file was asked for.
    EXPECT_FALSE(w.logged("Interfejs"));
}

TEST(XMLParser, AStoredLanguageIsBoundThroughTheSlotMapOnBothLayers) {
    MenuBinder m;
    m.t.prefs.setString(keys::jezik, "Francuski");
    m.load();
    auto francais = fileTexts("Francuski");
    // Position 72 is read below, so a shorter file has to stop the test here instead of being
    // indexed past its end.
    ASSERT_GE(francais.size(), 73u);
    EXPECT_EQ(Session::current().jezik, "Francuski");
    for (size_t s = 0; s < XMLParser::kSlotovi; ++s) {
        EXPECT_EQ(m.lists.tekstovi[s]->label()->text,
                  francais[static_cast<size_t>(XMLParser::kMapa[s])])
            << s;
        EXPECT_EQ(m.lists.tekstovi2[s]->label()->text, m.lists.tekstovi[s]->label()->text) << s;
    }
    // The loop above goes through kMapa itself and would pass with a wrong map. These two fixed
    // pairs, slot 20 to position 44 and slot 41 to position 72, tie the map to real positions.
    EXPECT_EQ(m.lists.tekstovi[20]->label()->text, francais[44]);
    EXPECT_EQ(m.lists.tekstovi[41]->label()->text, francais[72]);
    EXPECT_TRUE(Lists::allActive(m.lists.tekstovi, true) &&
                Lists::allActive(m.lists.tekstovi2, true));
    EXPECT_TRUE(Lists::allActive(m.lists.engleski, false) &&
                Lists::allActive(m.lists.engleski2, false));
    EXPECT_TRUE(Lists::allActive(m.lists.ostali, true) && Lists::allActive(m.lists.ostali2, true));
}

TEST(XMLParser, ScalesComeFromTheRecordedOnesSoChangesNeverCompound) {
    MenuBinder m;
    m.t.prefs.setString(keys::jezik, "Ruski");
    m.load();
    // A copy, so every later language is measured against the scales recorded at the first load.
    std::vector<float> recorded = m.parser->velicine;
    ASSERT_EQ(recorded.size(), size_t{XMLParser::kSlotovi});
    EXPECT_FLOAT_EQ(m.lists.tekstovi[1]->localScale.x, recorded[1] * 0.85f);
    struct Case {
        const char* jezik;
        float f;
    };
    // A label recorded at 1.1 is 0.935 in Russian and must then be 0.99 in German, not 0.935 * 0.9
    // = 0.8415. German comes twice to show that the languages in between leave no trace, and
    // Spanish has to bring back the full size.
    for (Case c : {Case{"Nemacki", 0.9f}, Case{"Vijetnamski", 0.7f}, Case{"Grcki", 0.75f},
                   Case{"Spanski", 1.0f}, Case{"Nemacki", 0.9f}}) {
        m.change(c.jezik);
        for (size_t i = 0; i < recorded.size(); ++i) {
            // One layer is checked on x and the other on y, so a scale applied to a single axis or
            // a single layer is noticed.
            EXPECT_FLOAT_EQ(m.lists.tekstovi[i]->localScale.x, recorded[i] * c.f) << c.jezik << i;
            EXPECT_FLOAT_EQ(m.lists.tekstovi2[i]->localScale.y, recorded[i] * c.f) << c.jezik << i;
        }
    }
    // Back to English: the filled labels go, the English ones come back untouched.
    m.change("Engleski");
    EXPECT_TRUE(Lists::allActive(m.lists.tekstovi, false) &&
                Lists::allActive(m.lists.tekstovi2, false));
    EXPECT_TRUE(Lists::allActive(m.lists.ostali, false));
    EXPECT_TRUE(Lists::allActive(m.lists.engleski, true) &&
                Lists::allActive(m.lists.engleski2, true));
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_FLOAT_EQ(m.lists.engleski[i]->localScale.x, recorded[i]);
        EXPECT_EQ(m.lists.engleski[i]->label()->text, "scene " + std::to_string(i));
    }
}

TEST(XMLParser, ThaiUsesTheThaiPairEverywhereAndTheOthersTheOrdinaryOne) {
    MenuBinder m;
    m.t.prefs.setString(keys::jezik, "Tajlandski");
    m.load();
    for (auto* list : {&m.lists.tekstovi, &m.lists.tekstovi2, &m.lists.ostali, &m.lists.ostali2})
        for (GameObject* o : *list) {
            EXPECT_EQ(o->label()->font, fonts::Thai);
            EXPECT_EQ(o->label()->material, m.parser->ThaiMat);
        }
    // After Thai the label's present font no longer tells its weight, so the binder must have kept
    // the one the scene gave it.
    m.change("Korejski");
    for (size_t i = 0; i < XMLParser::kSlotovi; ++i) {
        // The ordinary font, in the weight the scene gave the label.
        EXPECT_EQ(m.lists.tekstovi[i]->label()->font, i % 2 ? fonts::Bold : fonts::Regular);
        EXPECT_EQ(m.lists.tekstovi2[i]->label()->material, m.parser->ObicanMat);
    }
    EXPECT_EQ(m.lists.ostali[0]->label()->font, fonts::Regular);
}

TEST(XMLParser, ArabicIsShapedOnBothLayersAndAnUnknownStoredNameFallsBackToEnglish) {
    MenuBinder m;
    m.t.prefs.setString(keys::jezik, "Arapski");
    m.load();
    auto arabic = fileTexts("Arapski");
    EXPECT_EQ(m.lists.tekstovi[0]->label()->text, shapeArabic(arabic[0]));
    // Without this the check above would also pass if shaping changed nothing.
    EXPECT_NE(m.lists.tekstovi[0]->label()->text, arabic[0]);
    EXPECT_EQ(m.lists.tekstovi2[0]->label()->text, shapeArabic(arabic[0]));

    MenuBinder bad;
    // The language name becomes part of a file path, as in fileTexts(). A name that is no language
    // has to be replaced by English in both the session and the preferences, or it would come back
    // at the next start.
    bad.t.prefs.setString(keys::jezik, "../../etc/passwd");
    bad.load();
    EXPECT_EQ(Session::current().jezik, "Engleski");
    EXPECT_EQ(bad.t.prefs.getString(keys::jezik), "Engleski");
    EXPECT_TRUE(Lists::allActive(bad.lists.engleski, true));
}

// Further filled labels show their position's text with the slots, and go with them.
TEST(XMLParser, FurtherLabelsFollowTheirPositionsAndTheSlots) {
    // load() is not used here, because the further labels must be wired before the object is
    // activated.
    MenuBinder m;
    Lists extra(m.t.world, 2);
    m.t.prefs.setString(keys::jezik, "Arapski");
    GameObject& o = m.t.world.create("XMLParser");
    o.setActive(false);
    m.parser = &o.add<XMLParser>();
    m.lists.wire(*m.parser);
    m.parser->Kopije = extra.tekstovi;
    m.parser->Kopije2 = extra.tekstovi2;
    // Runs parallel to Kopije: label 0 shows position 18 and label 1 position 57.
    m.parser->KopijePozicija = {18, 57};
    o.setActive(true);
    auto arabic = fileTexts("Arapski");
    EXPECT_EQ(extra.tekstovi[0]->label()->text, shapeArabic(arabic[18]));
    EXPECT_EQ(extra.tekstovi2[0]->label()->text, shapeArabic(arabic[18]));
    std::string line = arabic[57];
    // Position 57 takes position 65 in place of its "#", and the whole line is shaped afterwards;
    // shaping the parts separately could give other letter forms and another order. If the line
    // had no "#", replace() would throw and the test would fail.
    line.replace(line.find('#'), 1, arabic[65]);
    EXPECT_EQ(extra.tekstovi[1]->label()->text, shapeArabic(line));
    EXPECT_TRUE(Lists::allActive(extra.tekstovi, true));
    m.change("Nemacki");
    // Label 1 was made with scale 1.1, so German gives 0.99: the further labels follow the same
    // factor as the slots.
    EXPECT_FLOAT_EQ(extra.tekstovi[1]->localScale.x, 1.1f * 0.9f);
    m.change("Engleski");
    EXPECT_TRUE(Lists::allActive(extra.tekstovi, false) &&
                Lists::allActive(extra.tekstovi2, false));
}

// Exactly one of w and t is set, and world() picks it. folder is declared first and so destroyed
// last, which keeps the written file in place while its world lives.
struct BattleBinder {
    std::unique_ptr<Folder> folder;
    std::unique_ptr<OwnWorld> w;
    std::unique_ptr<test::TestWorld> t;
    std::unique_ptr<Lists> lists;
    GameObject* nivo = nullptr;
    XMLDrugaScena* druga = nullptr;
    World& world() { return w ? w->world : t->world; }

    // With the game's own files, or with one language file written for the test.
    explicit BattleBinder(const std::string& jezik, const std::string* xml = nullptr) {
        if (xml) {
            folder = std::make_unique<Folder>();
            folder->write(jezik, *xml);
            w = std::make_unique<OwnWorld>(folder->root.string());
        } else {
            t = std::make_unique<test::TestWorld>();
        }
        // world() follows w or t, so the labels can only be made once one of them exists.
        lists = std::make_unique<Lists>(world(), XMLDrugaScena::kSlotovi);
        nivo = &world().create("NivoBroj");
        nivo->addLabel().font = fonts::Bold;
        // Has to come after the world, since OwnWorld's constructor resets the session.
        Session::current().jezik = jezik;
        GameObject& o = world().create("XMLDrugaScena");
        o.setActive(false);
        druga = &o.add<XMLDrugaScena>();
        lists->wire(*druga);
        druga->NivoBroj = nivo;
        o.setActive(true);
    }
    const std::string& slot(size_t s) { return lists->tekstovi[s]->label()->text; }
};

TEST(XMLDrugaScena, EnglishShowsTheReadyMadeLabelsAndTheLevelWord) {
    BattleBinder b("Engleski");
    EXPECT_EQ(b.nivo->label()->text, "Level");
    EXPECT_EQ(engleski(23), "Level");
    EXPECT_TRUE(Lists::allActive(b.lists->engleski, true) &&
                Lists::allActive(b.lists->tekstovi, false));
    // The English labels are only switched on; their text stays as the scene set it.
    EXPECT_EQ(b.lists->engleski[3]->label()->text, "scene 3");
}

TEST(XMLDrugaScena, FillsItsSlotsKeepsSlotsSevenAndEightAndScalesForTheBattle) {
    BattleBinder b("Vijetnamski");
    auto viet = fileTexts("Vijetnamski");
    for (size_t s = 0; s < XMLDrugaScena::kSlotovi; ++s) {
        // The slot's position in the file. Slots 7 and 8 show no text of the file and keep the
        // scene's; slot 3 puts two positions together and has a test of its own.
        int p = XMLDrugaScena::kMapa[s];
        if (s == 7 || s == 8) {
            EXPECT_EQ(b.slot(s), "scene " + std::to_string(s));
        } else if (s != 3) {
            EXPECT_EQ(b.slot(s), viet[static_cast<size_t>(p)]) << s;
        }
        EXPECT_EQ(b.lists->tekstovi2[s]->label()->text, b.slot(s)) << s;
        // The battle has its own factors: Vietnamese is 0.75 here but 0.7 in the menu.
        EXPECT_FLOAT_EQ(b.lists->tekstovi[s]->localScale.x, b.druga->velicine[s] * 0.75f);
    }
    // Fixed pairs again, because the loop trusts kMapa.
    EXPECT_EQ(b.slot(0), viet[52]);
    EXPECT_EQ(b.slot(39), viet[39]);
    EXPECT_EQ(b.nivo->label()->text, viet[23]);
    EXPECT_TRUE(Lists::allActive(b.lists->tekstovi2, true) &&
                Lists::allActive(b.lists->engleski2, false));

    // German is smaller in the menu only.
    BattleBinder de("Nemacki");
    // Full size here, where the menu uses 0.9.
    EXPECT_FLOAT_EQ(de.lists->tekstovi[2]->localScale.x, de.druga->velicine[2]);
}

TEST(XMLDrugaScena, EachHashOfPosition57BecomesPosition65) {
    std::string base;
    // 73 different texts, t0 to t72, so any slot shows which position it was filled from.
    for (int i = 0; i < 73; ++i) base += "<T>t" + std::to_string(i) + "</T>";
    struct Case {
        const char* p57;
        const char* p65;
        const char* shown;
    };
    // One "#", none, and two in a line: "# of #" with "60" must become "60 of 60", so stopping
    // after the first one fails.
    for (Case c :
         {Case{"a#b", "X", "aXb"}, Case{"ab", "X", "ab"}, Case{"# of #", "60", "60 of 60"}}) {
        std::string xml = "<I>" + base + "</I>";
        auto put = [&](int p, const std::string& text) {
            // The tags are part of the search, so only the whole element matches. Swapping one
            // element for another keeps every later text at its position.
            std::string from = "<T>t" + std::to_string(p) + "</T>";
            xml.replace(xml.find(from), from.size(), "<T>" + text + "</T>");
        };
        put(57, c.p57);
        put(65, c.p65);
        BattleBinder b("Francuski", &xml);
        EXPECT_EQ(b.slot(3), c.shown) << c.p57;
        // A neighbour that was not replaced still shows its own text, so the positions did not
        // shift.
        EXPECT_EQ(b.slot(0), "t52");
    }
}

TEST(XMLDrugaScena, ThaiDressesBothLayersAndTheLevelLabel) {
    BattleBinder b("Tajlandski");
    // Goes over every slot, including 7 and 8: they keep their text but still change font and
    // material.
    for (auto* list : {&b.lists->tekstovi, &b.lists->tekstovi2})
        for (GameObject* o : *list) {
            EXPECT_EQ(o->label()->font, fonts::Thai);
            EXPECT_EQ(o->label()->material, b.druga->ThaiMat);
        }
    EXPECT_EQ(b.nivo->label()->font, fonts::Thai);
    EXPECT_EQ(b.nivo->label()->material, b.druga->ThaiMat);

    BattleBinder ar("Arapski");
    auto arabic = fileTexts("Arapski");
    EXPECT_EQ(ar.slot(22), shapeArabic(arabic[0]));
    EXPECT_EQ(ar.lists->tekstovi2[22]->label()->text, ar.slot(22));
    // Arabic uses the ordinary font, in the bold weight the fixture gave this label.
    EXPECT_EQ(ar.nivo->label()->font, fonts::Bold);
}

// A broken file never leaves a button blank: what it lacks is English, and the log says so.
TEST(XMLDrugaScena, WhatABrokenFileLacksIsShownInEnglishAndLogged) {
    std::string texts;
    // f0 to f39, so a whole file of these lacks everything from position 40 on.
    for (int i = 0; i < 40; ++i) texts += "<T>f" + std::to_string(i) + "</T>";
    const std::string kLast = std::to_string(vezivanje::kPozicija - 1);
    struct Case {
        std::string name, xml, logged;
        int firstEnglish;  // positions from here on are English
    };
    // An XML comment takes up no position, so the second case ends at 40 like the first. An
    // unclosed element makes the whole file unusable, hence English from 0. In the last case the
    // ten characters of "<T>f39</T>" are cut off and a blank text put in their place; blank counts
    // as lacking, so English starts at 39.
    const Case cases[] = {
        {"truncated", "<I>" + texts + "</I>", "lacks positions 40 to " + kLast, 40},
        {"commented", "<I><!-- note -->" + texts + "</I>", "lacks positions 40 to " + kLast, 40},
        {"malformed", "<I>" + texts + "<T>oops</I>", "lacks positions 0 to " + kLast, 0},
        {"empty texts", "<I>" + texts.substr(0, texts.size() - 10) + "<T> </T></I>",
         "lacks positions 39 to " + kLast, 39},
    };
    for (const Case& c : cases) {
        BattleBinder b("Francuski", &c.xml);
        EXPECT_TRUE(b.w->logged("Lokalizacija/Interfejs/FrancuskiInterfejs " + c.logged)) << c.name;
        for (size_t s = 0; s < XMLDrugaScena::kSlotovi; ++s) {
            int p = XMLDrugaScena::kMapa[s];
            // Leaves out slots with no position, and slot 3, whose line is made from positions 57
            // and 65 together.
            if (p < 0 || s == 3) continue;
            // Slot 39 shows position 39: "f39" when the file stops after 40 texts, but the English
            // text when that entry is blank. Slot 0 shows position 52 and is English in all four
            // cases.
            const std::string expected =
                p >= c.firstEnglish ? engleski(p) : "f" + std::to_string(p);
            EXPECT_EQ(b.slot(s), expected) << c.name << " slot " << s;
            EXPECT_FALSE(b.slot(s).empty());
        }
    }
    // No file at all.
    Folder none;
    // Built by hand, because BattleBinder without a file of its own would use the game's real
    // ones.
    OwnWorld w(none.root.string());
    Lists lists(w.world, XMLDrugaScena::kSlotovi);
    Session::current().jezik = "Danski";
    GameObject& o = w.world.create("XMLDrugaScena");
    o.setActive(false);
    auto& druga = o.add<XMLDrugaScena>();
    lists.wire(druga);
    druga.NivoBroj = &w.world.create("NivoBroj");
    druga.NivoBroj->addLabel();
    o.setActive(true);
    EXPECT_TRUE(w.logged("DanskiInterfejs lacks positions 0 to " + std::to_string(vezivanje::kPozicija - 1)));
    // Slot 22 shows position 0, which is "Play" in English.
    EXPECT_EQ(lists.tekstovi[22]->label()->text, "Play");
    EXPECT_EQ(druga.NivoBroj->label()->text, "Level");
}

// The binder sits on the screen's own object, which stays inactive when the constructor ends. The
// one frame run here gives it the chance to bind too early, which the test then rules out.
struct ContinueBinder {
    test::TestWorld t;
    Lists lists{t.world, 1};
    XMLContinue* binder = nullptr;
    explicit ContinueBinder(const std::string& jezik) {
        Session::current().jezik = jezik;
        GameObject& ekran = t.world.create("ContinueEkran");
        ekran.setActive(false);
        binder = &ekran.add<XMLContinue>();
        lists.wire(*binder);
        t.frames(1);
    }
};

TEST(XMLContinue, BindsPosition28WhenFirstShownAndLogsIt) {
    ContinueBinder c("Spanski");
    EXPECT_EQ(c.lists.tekstovi[0]->label()->text, "scene 0");  // not shown yet: not bound
    // The second argument makes the search include inactive objects. Activation binds at once: the
    // texts are checked with no frame in between.
    c.t.world.findAll("ContinueEkran", true).front()->setActive(true);
    auto espanol = fileTexts("Spanski");
    EXPECT_EQ(c.lists.tekstovi[0]->label()->text, espanol[28]);
    EXPECT_EQ(c.lists.tekstovi2[0]->label()->text, espanol[28]);
    EXPECT_TRUE(Lists::allActive(c.lists.engleski, false) &&
                Lists::allActive(c.lists.tekstovi2, true));
    bool logged = false;
    // The log line holds the position's text after a fixed prefix, so the search takes both
    // together.
    for (const auto& line : c.t.log.lines())
        logged |= line.text.find("text je : " + espanol[28]) != std::string::npos;
    EXPECT_TRUE(logged);

    // Each further ContinueBinder sets the session's language again, so the one made last decides
    // what is bound.
    ContinueBinder ar("Arapski");
    ar.t.world.findAll("ContinueEkran", true).front()->setActive(true);
    EXPECT_EQ(ar.lists.tekstovi[0]->label()->text, shapeArabic(fileTexts("Arapski")[28]));

    ContinueBinder en("Engleski");
    en.t.world.findAll("ContinueEkran", true).front()->setActive(true);
    EXPECT_TRUE(Lists::allActive(en.lists.engleski, true) &&
                Lists::allActive(en.lists.tekstovi, false));
}

// The English labels' texts are the English file's, as it stands in the resources.
TEST(EngleskiInterfejs, IsTheEnglishFileAsBuilt) {
    // This built-in list stands in for whatever a language file lacks, so it has to match the file
    // in length and in each text; otherwise a missing position would show the wrong English.
    EXPECT_EQ(engleskiInterfejs(), fileTexts("Engleski"));
    EXPECT_EQ(engleski(0), "Play");
    EXPECT_EQ(engleski(texts::PonoviGreske), "Ask my mistakes again");
    EXPECT_EQ(engleski(citanje::kTekstovi + citanje::kBroj), "");
    // A position outside the list, past its end or negative, gives an empty string instead of a
    // read out of range.
    EXPECT_EQ(engleski(static_cast<int>(engleskiInterfejs().size())), "");  // past the last
    EXPECT_EQ(engleski(-1), "");
}

}  // namespace
}  // namespace zb
