#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.hpp"
#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "foundation/Greske.hpp"
#include "foundation/PrefKeys.hpp"

namespace zb {
namespace {

using Stavka = Greske::Stavka;

Stavka stavka(const std::string& jednacina, const std::string& tacan = "56") {
    Stavka s;
    s.operacija = 2;
    s.slot = 11;
    s.tezina = 1;
    s.tacan = tacan;
    s.jednacina = jednacina;
    s.izvlacenja = {{4, 11, 7}, {4, 9, 8}, {0, 100, 49}, {5, 5, 5}};
    return s;
}

bool always(const Stavka&) {
    return true;
}

TEST(Greske, TheListReadsBackAsItWasWritten) {
    Stavka a = stavka("7 x 8");
    Stavka b = stavka("12 | 3 \\ ÷ ?", "4");
    b.operacija = 3;
    b.varijanta = 4;
    b.slot = 15;
    b.drugi = 2;
    b.nizTacnih = 1;
    b.danTacnog = 739'000;
    b.danPitanja = 739'001;
    b.izvlacenja.clear();
    Log log;
    log.setEcho(false);
    std::vector<Stavka> back = Greske::citaj(Greske::zapisi({a, b}), log);
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Stavka& want = i == 0 ? a : b;
        EXPECT_TRUE(back[i].ista(want));
        EXPECT_EQ(back[i].izvlacenja, want.izvlacenja);
        EXPECT_EQ(back[i].tezina, want.tezina);
        EXPECT_EQ(back[i].drugi, want.drugi);
        EXPECT_EQ(back[i].nizTacnih, want.nizTacnih);
        EXPECT_EQ(back[i].danTacnog, want.danTacnog);
        EXPECT_EQ(back[i].danPitanja, want.danPitanja);
    }
    EXPECT_FALSE(log.contains("kept mistakes"));
}

// Damaged entries are skipped with a log line; the good ones around them stay.
TEST(Greske, BadStoredEntriesAreSkippedAndLogged) {
    const std::string good = Greske::zapisi({stavka("7 x 8")}).substr(3);
    struct Case {
        const char* why;
        std::string line;
    };
    std::string tampered = good;
    tampered[tampered.find("7 x 8")] = '9';
    std::vector<Case> cases = {
        {"check sum", tampered},
        {"fields", "1|2|3|0"},
        {"empty line", ""},
        {"garbage", "\x01\xff|||||||||||"},
    };
    // Entries with a right sum but impossible content: written through the writer and bent.
    Stavka outOfRange = stavka("7 x 8");
    outOfRange.slot = 16;
    Stavka impossibleDraw = stavka("7 x 8");
    impossibleDraw.izvlacenja = {{4, 11, 11}};
    Stavka emptyText = stavka("");
    Stavka badVariant = stavka("7 x 8");
    badVariant.varijanta = 7;
    for (const Stavka& s : {outOfRange, impossibleDraw, emptyText, badVariant})
        cases.push_back({"content", Greske::zapisi({s}).substr(3)});
    for (const Case& c : cases) {
        Log log;
        log.setEcho(false);
        std::vector<Stavka> back =
            Greske::citaj(std::string("g1\n") + c.line + "\n" + good, log);
        ASSERT_EQ(back.size(), 1u) << c.why;
        EXPECT_EQ(back[0].jednacina, "7 x 8") << c.why;
        EXPECT_TRUE(log.contains("kept mistakes: entry 1 is skipped")) << c.why;
    }
    // The same entry twice is kept once.
    Log log;
    log.setEcho(false);
    EXPECT_EQ(Greske::citaj("g1\n" + good + "\n" + good, log).size(), 1u);
    // Another version, or not a text at all, starts a new list.
    EXPECT_TRUE(Greske::citaj("g9\n" + good, log).empty());
    EXPECT_TRUE(log.contains("not of a known kind"));
    MemoryPreferenceStore store;
    store.setInt(keys::GreskeLista, 5);
    EXPECT_TRUE(Greske::procitaj(store, log).stavke().empty());
    EXPECT_TRUE(log.contains("not a text"));
}

TEST(Greske, AMistakeComesBackBetweenTheThirdAndSixthQuestionOnce) {
    Greske g;
    g.odgovor(stavka("7 x 8"), false, 0, 100);
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(g.sledece(n, 100, always), nullptr) << n;
    const Stavka* s = g.sledece(3, 100, always);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->jednacina, "7 x 8");
    for (int n = 4; n <= 30; ++n) EXPECT_EQ(g.sledece(n, 100, always), nullptr) << n;
    // Wrong again when asked again: no second time in this battle.
    g.odgovor(stavka("7 x 8"), false, 3, 100);
    for (int n = 31; n <= 40; ++n) EXPECT_EQ(g.sledece(n, 100, always), nullptr) << n;
    // A question the battle cannot ask waits; the window closes at the 6th.
    Greske h;
    h.odgovor(stavka("6 x 7"), false, 0, 100);
    auto never = [](const Stavka&) { return false; };
    EXPECT_EQ(h.sledece(3, 100, never), nullptr);
    EXPECT_EQ(h.sledece(6, 100, always)->jednacina, "6 x 7");
    Greske late;
    late.odgovor(stavka("6 x 7"), false, 0, 100);
    EXPECT_EQ(late.sledece(7, 100, always), nullptr);
}

TEST(Greske, NoMoreThanOneQuestionInFourIsARepeat) {
    Greske g;
    for (int n = 0; n < 3; ++n) g.odgovor(stavka(std::to_string(n) + " x 8"), false, n, 100);
    std::vector<int> asked;
    for (int n = 3; n < 12; ++n)
        if (g.sledece(n, 100, always)) asked.push_back(n);
    // The first comes at 3, the second at the last question of its window (7); the third's
    // window (5 to 8) has no room left.
    EXPECT_EQ(asked, (std::vector<int>{3, 7}));
    // The next day's battle reads the list anew: they all come, four questions apart.
    MemoryPreferenceStore store;
    g.upisi(store);
    Log log;
    Greske next = Greske::procitaj(store, log);
    asked.clear();
    for (int n = 0; n < 12; ++n)
        if (next.sledece(n, 101, always)) asked.push_back(n);
    EXPECT_EQ(asked, (std::vector<int>{0, 4, 8}));
}

TEST(Greske, RightTwiceOnDifferentDaysLetsItGo) {
    Greske g;
    const Stavka q = stavka("7 x 8");
    g.odgovor(q, false, 0, 100);
    g.odgovor(q, true, 3, 100);
    g.odgovor(q, true, 9, 100);  // the same day counts once
    ASSERT_EQ(g.stavke().size(), 1u);
    EXPECT_EQ(g.stavke()[0].nizTacnih, 1);
    g.odgovor(q, false, 0, 101);  // a mistake starts the count again
    g.odgovor(q, true, 3, 101);
    EXPECT_EQ(g.stavke().size(), 1u);
    g.odgovor(q, true, 0, 104);
    EXPECT_TRUE(g.stavke().empty());
    // A right answer to what is not kept keeps nothing.
    g.odgovor(stavka("2 x 2"), true, 0, 104);
    EXPECT_TRUE(g.stavke().empty());
}

TEST(Greske, TheListHoldsAtMostItsSizeDroppingTheOldest) {
    Greske g;
    for (int n = 0; n <= Greske::kNajvise; ++n)
        g.odgovor(stavka(std::to_string(n) + " x 3"), false, n, 100);
    ASSERT_EQ(static_cast<int>(g.stavke().size()), Greske::kNajvise);
    EXPECT_EQ(g.stavke().front().jednacina, "1 x 3");
}

TEST(Greske, ADayIsALocalCalendarDay) {
    const long long noon = DateTime::fromCivilUtc(2027, 1, 1, 12);
    const long long nextNoon = DateTime::fromCivilUtc(2027, 1, 2, 12);
    EXPECT_EQ(Greske::dan(nextNoon) - Greske::dan(noon), 1);
}

}  // namespace
}  // namespace zb
