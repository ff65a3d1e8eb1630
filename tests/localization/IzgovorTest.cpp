#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/Izgovor.hpp"
#include "localization/IzgovorTabela.hpp"
#include "localization/JezikTabela.hpp"

namespace zb {
namespace {

struct Slucaj {
    const char* jezik;
    const char* jednacina;
    std::vector<std::string> odgovori;
    const char* izgovor;
};

// The question forms of the generators, in a language of each script and of each way of
// writing decimals.
TEST(Izgovor, SaysEachQuestionFormAsThePlayersLanguageDoes) {
    const Slucaj slucajevi[] = {
        // Read as it stands.
        {"Engleski", "7 + 5", {"12", "11", "13"}, "7 plus 5"},
        {"Engleski", "9 - 4", {"5", "6", "4"}, "9 minus 4"},
        {"Engleski", "6 x 3", {"18", "16", "21"}, "6 times 3"},
        {"Engleski", "12 \xC3\xB7 4", {"3", "4", "2"}, "12 divided by 4"},
        {"Nemacki", "6 x 3", {"18", "16", "21"}, "6 mal 3"},
        {"Nemacki", "12 \xC3\xB7 4", {"3", "4", "2"}, "12 geteilt durch 4"},
        // The unknown term, wherever it stands, and the generators' "=8" without a space.
        {"Engleski", "? + 3 =8", {"5", "4", "6"}, "what plus 3 makes 8?"},
        {"Engleski", "5 + ? =8", {"3", "4", "2"}, "5 plus what makes 8?"},
        {"Engleski", "2 + ? + 4 =9", {"3", "4", "2"}, "2 plus what plus 4 makes 9?"},
        {"Engleski", "4 x ? = 12", {"3", "4", "2"}, "4 times what makes 12?"},
        {"Nemacki", "? + 3 =8", {"5", "4", "6"}, "wie viel plus 3 ergibt 8?"},
        {"Spanski", "? - 3 =5", {"8", "7", "9"}, "¿cuánto menos 3 es 5?"},
        {"Grcki", "? + 3 =8", {"5", "4", "6"}, "πόσο συν 3 κάνει 8;"},
        {"Arapski", "? + 3 =8", {"5", "4", "6"}, "كم زائد 3 يساوي 8؟"},
        {"Tajlandski", "? + 3 =8", {"5", "4", "6"}, "เท่าไร บวก 3 เท่ากับ 8"},
        {"Korejski", "? + 3 =8", {"5", "4", "6"}, "몇 더하기 3 하면 8일까요?"},
        // A number above sums: which one makes it; a sum above sums: which makes as much.
        {"Engleski", "5", {"2 + 3", "3 + 3", "0 + 3"}, "Which one makes 5?"},
        {"Engleski", "4 + 4", {"2 x 4", "5 x 2", "1 x 9"}, "Which one makes the same as 4 plus 4?"},
        {"Nemacki", "5", {"2 + 3", "3 + 3", "0 + 3"}, "Was ergibt 5?"},
        {"Arapski", "4 + 4", {"6 + 2", "5 + 2", "4 + 3"}, "أيّها يساوي ناتج 4 زائد 4؟"},
        // Decimals: the language's own sign where the voice reads it, a word where it does not.
        {"Engleski", "5.4 + 1", {"6.4", "7.4", "6.6"}, "5.4 plus 1"},
        {"Nemacki", "5.4 + 1", {"6.4", "7.4", "6.6"}, "5,4 plus 1"},
        {"Francuski", "0.8 - 0.25", {"0.55", "0.6", "0.5"}, "0,8 moins 0,25"},
        {"Arapski", "5.4 + 1", {"6.4", "7.4", "6.6"}, "5.4 زائد 1"},
        {"Svedski", "5.4 + 1", {"6.4", "7.4", "6.6"}, "5 komma 4 plus 1"},
        {"Tajlandski", "12.25 - 1", {"11.25", "10.25", "11.5"}, "12 จุด 2 5 ลบ 1"},
        {"Korejski", "5.4 + 1", {"6.4", "7.4", "6.6"}, "5 점 4 더하기 1"},
        // Negative numbers keep their sign for the voice.
        {"Engleski", "-3 + 5", {"2", "1", "3"}, "-3 plus 5"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(Izgovor::pitanje(s.jednacina, s.odgovori, s.jezik), s.izgovor)
            << s.jezik << " " << s.jednacina;
}

TEST(Izgovor, ReadsAnAnswerButtonAsShownInTheLanguage) {
    EXPECT_EQ(Izgovor::odgovor("12", "Engleski"), "12");
    EXPECT_EQ(Izgovor::odgovor("2 + 3", "Engleski"), "2 plus 3");
    // The label shows the comma: it is the same number.
    EXPECT_EQ(Izgovor::odgovor("6,4", "Nemacki"), "6,4");
    EXPECT_EQ(Izgovor::odgovor("6,4", "Svedski"), "6 komma 4");
    EXPECT_EQ(Izgovor::odgovor("3 x 2", "Ruski"), "3 умножить на 2");
}

TEST(Izgovor, TakesTheEquationIntoItsParts) {
    Izgovor::Delovi d = Izgovor::rastavi("2 + ? + 4 =9");
    ASSERT_TRUE(d.ispravno);
    EXPECT_EQ(d.clanovi, (std::vector<std::string>{"2", "?", "4"}));
    EXPECT_EQ(d.operacije, (std::vector<std::string>{"+", "+"}));
    EXPECT_EQ(d.desno, (std::vector<std::string>{"9"}));
    EXPECT_TRUE(d.nepoznat);
    // What is no equation is said as it stands, never half read.
    for (const char* nije : {"", "7 +", "+ 7", "7 + 5 =", "7 = 5 = 2", "seven", "7 7", "= 3"}) {
        EXPECT_FALSE(Izgovor::rastavi(nije).ispravno) << nije;
        EXPECT_EQ(Izgovor::pitanje(nije, {}, "Engleski"), nije);
    }
}

TEST(Izgovor, EveryLanguageHasItsWordsAndAVoice) {
    for (const Jezik& j : JezikTabela::kJezici) {
        const ReciRacuna& r = Izgovor::reci(j.ImeLok);
        EXPECT_STREQ(r.ImeLok, j.ImeLok);
        for (const char* rec : {r.plus, r.minus, r.puta, r.podeljeno, r.jednako, r.nepoznato})
            EXPECT_TRUE(rec && *rec) << j.ImeLok;
        for (const char* obrazac : {r.pitanje, r.koji, r.isto})
            EXPECT_NE(std::string(obrazac).find("{}"), std::string::npos) << j.ImeLok;
    }
    EXPECT_EQ(Izgovor::glas("Norveski"), "nb");
    EXPECT_EQ(Izgovor::glas("Nepoznat"), "en");
}

}  // namespace
}  // namespace zb
