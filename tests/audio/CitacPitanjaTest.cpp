#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/CitacPitanja.hpp"
#include "engine/GameObject.hpp"
#include "engine/Label.hpp"
#include "engine/RecordingSpeech.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include "localization/Izgovor.hpp"
#include "foundation/Session.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb::test {
namespace {

// The real battle of level 1 with reading aloud on or off, and a speech device that records.
struct Bitka {
    TestWorld t;
    RecordingSpeech govor;
    GeneratorJednacine* panel = nullptr;
    GameObject* zvucnik = nullptr;

    explicit Bitka(bool citaj, const char* jezik = "Engleski") {
        t.world.setSpeech(&govor);
        Session::current().jezik = jezik;
        t.prefs.setInt(keys::Tezina, 2);
        t.prefs.setInt(keys::TrenutniNivo, 1);
        t.prefs.setString(keys::Sabiranje, "a");
        if (citaj) t.prefs.setString(keys::Citaj, keys::On);
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        t.world.loadSceneNow(2);
        panel = t.world.findAll("GeneratorJednacine", true).front()->get<GeneratorJednacine>();
        zvucnik = t.world.findAll("ZvucnikDugme", true).front();
    }
    // Until the panel's equation is said (or `seconds` pass).
    void doPitanja(size_t n, double seconds = 8) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && govor.said.size() < n; ++i) t.frames(1);
    }
    std::string poslednje() const { return govor.said.empty() ? "" : govor.said.back().words; }
    void odgovori() {
        GameObject* b = panel->DugmetaOdgovori[static_cast<size_t>(panel->TacanPozicija)];
        t.seconds(0.6);  // the panel up
        t.tap(*b);
    }
};

TEST(CitacPitanja, OffByDefaultItSaysNothingAndShowsNoSpeaker) {
    Bitka b(false);
    b.t.seconds(6);
    EXPECT_TRUE(b.govor.said.empty());
    EXPECT_FALSE(b.zvucnik->activeInHierarchy());
}

TEST(CitacPitanja, SaysEachNewQuestionAndAgainFromTheSpeaker) {
    Bitka b(true);
    b.doPitanja(1);
    ASSERT_EQ(b.govor.said.size(), 1u);
    EXPECT_EQ(b.govor.said[0].language, "en");
    // What is said is the equation on show.
    EXPECT_EQ(b.poslednje(), Izgovor::pitanje(b.panel->PoslednjiRezultat[3],
                                              {b.panel->PoslednjiRezultat[0]}, "Engleski"));
    EXPECT_TRUE(b.zvucnik->activeInHierarchy());
    b.t.seconds(0.5);
    b.t.tap(*b.zvucnik);
    ASSERT_EQ(b.govor.said.size(), 2u);
    EXPECT_EQ(b.govor.said[1].words, b.govor.said[0].words);
    // The answer stops the voice; the next question is said.
    int stops = b.govor.stops;
    b.odgovori();
    EXPECT_GT(b.govor.stops, stops);
    b.doPitanja(3);
    EXPECT_EQ(b.govor.said.size(), 3u);
    EXPECT_EQ(b.t.log.count("speak: "), 3u);
}

TEST(CitacPitanja, SoundsOffOrAPauseKeepItSilent) {
    Bitka b(true);
    b.doPitanja(1);
    ASSERT_TRUE(b.govor.speaking);
    // The pause cuts it off at once, and the speaker says nothing behind the pause screen.
    b.t.tap(*b.t.world.findAll("PauzaDugme", true).front());
    b.t.frames(2);
    ASSERT_TRUE(Session::current().Pauza);
    EXPECT_FALSE(b.govor.speaking);
    b.t.world.send(names::CitacPitanja, "PonoviPitanje");
    EXPECT_EQ(b.govor.said.size(), 1u);
    Session::current().Pauza = false;

    Session::current().Zvuci = false;
    b.t.world.send(names::CitacPitanja, "PonoviPitanje");
    b.panel->GenerishiJednacinu();
    b.t.seconds(2);
    EXPECT_EQ(b.govor.said.size(), 1u);
}

TEST(CitacPitanja, TheKeyboardRingOnAnAnswerSaysItsText) {
    Bitka b(true, "Nemacki");
    b.doPitanja(1);
    b.t.seconds(0.6);
    // Tab walks the ring from the top of the screen; it reaches every answer button.
    for (int i = 0; i < 8; ++i) {
        b.t.world.input().keysReleased.push_back("Tab");
        b.t.frames(2);
    }
    std::set<std::string> odgovori;
    for (int slot = 0; slot < 3; ++slot)
        odgovori.insert(Izgovor::odgovor(b.panel->DugmetaOdgovori[static_cast<size_t>(slot)]->label()->text, "Nemacki"));
    std::set<std::string> rekao;
    for (size_t i = 1; i < b.govor.said.size(); ++i) rekao.insert(b.govor.said[i].words);
    // Each answer said as shown (the other buttons say nothing).
    EXPECT_EQ(rekao, odgovori);
    EXPECT_EQ(b.govor.said.back().language, "de");
}

}  // namespace
}  // namespace zb::test
