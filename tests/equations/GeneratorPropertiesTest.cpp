/*
 * Asks the equation generators for thousands of random questions and checks what must hold
 * whatever the draws were. A result is four strings: the right answer at 0, two wrong answers at 1
 * and 2, the question at 3. checkGenerator seeds, asks and hands each result to checkResult, which
 * judges it by the Check written for that generator. The last test plays whole battles through
 * GeneratorJednacine instead, with kindOf reading the variant from the texts before checkResult is
 * used again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EquationTestSupport.hpp"
#include "equations/DecimalniOduzimanje.hpp"
#include "equations/DecimalniSabiranje.hpp"
#include "equations/InverznoDeljenje.hpp"
#include "equations/InverznoMnozenje.hpp"
#include "equations/InverznoOduzimanje.hpp"
#include "equations/InverznoSabiranje.hpp"
#include "equations/NepoznatoDeljenje.hpp"
#include "equations/NepoznatoMnozenje.hpp"
#include "equations/NepoznatoOduzimanje.hpp"
#include "equations/NepoznatoSabiranje.hpp"
#include "equations/ObicnoDeljenje.hpp"
#include "equations/ObicnoMnozenje.hpp"
#include "equations/ObicnoOduzimanje.hpp"
#include "equations/ObicnoSabOdu.hpp"
#include "equations/ObicnoSabiranje.hpp"
#include "equations/SabiranjeTriInverzno.hpp"
#include "equations/UporedjivanjeDeljenje.hpp"
#include "equations/UporedjivanjeMnozenje.hpp"
#include "equations/UporedjivanjeOduzimanje.hpp"
#include "equations/UporedjivanjeSabiranje.hpp"
#include "equations/EquationObjects.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"
#include "foundation/PrefKeys.hpp"
#include <map>
#include <random>
#include <set>

namespace zb {
namespace {

using namespace test;

constexpr int kQuestionsPerStep = 2000;

// Tells how the four strings are read. Plain has an expression as question and numbers as answers,
// Missing an equation with a ? to fill in, Inverse a number as question and expressions as
// answers, Comparison expressions on both sides.
enum class Variant { Plain, Missing, Inverse, Comparison };
// What the two wrong answers are known to differ in.
enum class Apart { Nothing, Text, Value };

struct Check {
    Variant variant;
    Apart apart;
    // Steps, counted from 1, in which no number in the four strings may be negative. An empty list
    // makes no such demand.
    std::vector<int> nonNegativeSteps;
};

// Cuts out the numbers as they are written: "12 - -5" gives 12 and -5, "12 - 5" gives 12 and 5.
std::vector<std::string> numbersIn(const std::string& text) {
    std::vector<std::string> out;
    std::string token;
    // Runs one place past the end and reads a space there, so that a number ending the text is
    // pushed too.
    for (size_t i = 0; i <= text.size(); ++i) {
        char c = i < text.size() ? text[i] : ' ';
        // A minus belongs to a number only at its start and right before a digit; before a space
        // it is the operator.
        bool partOfNumber = (c >= '0' && c <= '9') || c == '.' ||
                            (c == '-' && token.empty() && i + 1 < text.size() &&
                             text[i + 1] >= '0' && text[i + 1] <= '9');
        if (partOfNumber)
            token.push_back(c);
        else if (!token.empty()) {
            out.push_back(token);
            token.clear();
        }
    }
    return out;
}

// Integers in plain decimal; decimals with one or two places and no trailing zero.
bool canonical(const std::string& n) {
    std::string body = n[0] == '-' ? n.substr(1) : n;
    size_t point = body.find('.');
    // Without a point, find gives npos and substr takes the whole body.
    std::string whole = body.substr(0, point);
    // Refuses 07 and .5 but keeps 0 and 0.5.
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
    // An integer is decided here, where only -0 is still refused; -0.5 goes on to the decimals.
    if (point == std::string::npos) return body != "0" || n[0] != '-';
    std::string decimals = body.substr(point + 1);
    return !decimals.empty() && decimals.size() <= 2 && decimals.back() != '0';
}

// Lets the Value check compare number answers and expression answers alike. Two empty results
// count as equal and so fail that check.
std::optional<Rational> valueOf(const std::string& s) {
    if (auto n = parseNumber(s)) return n;
    return evaluate(s);
}

// A failed ASSERT leaves only this function, so the callers look at HasFailure to stop.
void checkResult(const std::vector<std::string>& r, const Check& check, int step) {
    ASSERT_EQ(r.size(), 4u);
    for (const auto& s : r)
        for (const auto& n : numbersIn(s)) {
            EXPECT_TRUE(canonical(n)) << n << " in " << s;
            if (std::find(check.nonNegativeSteps.begin(), check.nonNegativeSteps.end(), step) !=
                check.nonNegativeSteps.end()) {
                EXPECT_NE(n[0], '-') << s;
            }
        }
    switch (check.variant) {
        case Variant::Plain: {
            auto value = evaluate(r[3]);
            ASSERT_TRUE(value) << r[3];
            EXPECT_EQ(parseNumber(r[0]), value) << r[3] << " = " << r[0];
            EXPECT_NE(parseNumber(r[1]), value) << r[3] << " wrong " << r[1];
            EXPECT_NE(parseNumber(r[2]), value) << r[3] << " wrong " << r[2];
            break;
        }
        case Variant::Missing:
            // An empty optional equals neither true nor false, so an equation that cannot be
            // judged fails here. For "? x 7 = 42" the answer 6 must hold and 7 must not.
            EXPECT_EQ(holdsWith(r[3], r[0]), std::optional<bool>(true)) << r[3] << " with " << r[0];
            EXPECT_EQ(holdsWith(r[3], r[1]), std::optional<bool>(false))
                << r[3] << " with " << r[1];
            EXPECT_EQ(holdsWith(r[3], r[2]), std::optional<bool>(false))
                << r[3] << " with " << r[2];
            break;
        case Variant::Inverse:
        case Variant::Comparison: {
            // For Inverse the question is the number itself, as 7 for "7 x 1"; for Comparison it
            // is worked out first, as 40 for "8 x 5" with the answer "4 x 10".
            auto target = check.variant == Variant::Inverse ? parseNumber(r[3]) : evaluate(r[3]);
            ASSERT_TRUE(target) << r[3];
            EXPECT_EQ(evaluate(r[0]), target) << r[0] << " for " << r[3];
            for (int i : {1, 2}) {
                auto wrong = evaluate(r[i]);
                // Without this an unreadable wrong answer would be empty, differ from the target
                // and pass.
                ASSERT_TRUE(wrong) << r[i];
                EXPECT_NE(wrong, target) << r[i] << " for " << r[3];
            }
            if (check.variant == Variant::Comparison) {
                // Repeating the question's own text would have the right value, but it is not
                // accepted as an answer.
                EXPECT_NE(r[0], r[3]);
            }
            break;
        }
    }
    // Text allows equal values written differently: "7 - 4" and "6 - 3" are both 3 and pass.
    if (check.apart == Apart::Text) {
        EXPECT_NE(r[1], r[2]) << r[3];
    }
    if (check.apart == Apart::Value) {
        EXPECT_NE(valueOf(r[1]), valueOf(r[2])) << r[1] << " / " << r[2];
    }
}

template <class Gen>
void checkGenerator(int steps, const std::function<void(Gen&, int option)>& entry,
                    const Check& check) {
    GeneratorHarness<Gen> h;
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Seeding again for each step keeps its random numbers independent of how many draws the
        // steps before it used.
        h.t.random.seed(1000u + static_cast<unsigned>(step));
        for (int i = 0; i < kQuestionsPerStep; ++i) {
            // If the generator sends nothing, the size check fails on an empty result instead of
            // judging the previous question again.
            h.catcher.last.clear();
            entry(h.generator, step - 1);
            checkResult(h.catcher.last, check, step);
            // HasFailure covers the whole running test, so after a failure the later
            // checkGenerator calls of the same test stop at their first question.
            if (::testing::Test::HasFailure()) return;  // one counterexample is enough
        }
    }
}

TEST(GeneratorProperties, Addition) {
    auto add = [](auto& g, int option) { g.GenerishiSabiranje(option); };
    // The options run from 0 to 3 for steps 1 to 4. Only step 1 must stay free of negative numbers
    // here.
    checkGenerator<ObicnoSabiranje>(4, add, {Variant::Plain, Apart::Value, {1}});
    checkGenerator<NepoznatoSabiranje>(4, add, {Variant::Missing, Apart::Value, {1}});
    checkGenerator<SabiranjeTriInverzno>(4, add,
                                         {Variant::Missing, Apart::Value, {1, 2}});
    checkGenerator<InverznoSabiranje>(4, add, {Variant::Inverse, Apart::Value, {}});
    checkGenerator<UporedjivanjeSabiranje>(4, add,
                                           {Variant::Comparison, Apart::Value, {1, 2, 3, 4}});
    // Both arguments get the same option, so mixed pairs of options are not asked.
    auto both = [](ObicnoSabOdu& g, int option) { g.GenerishiSabiranje(option, option); };
    checkGenerator<ObicnoSabOdu>(4, both, {Variant::Plain, Apart::Value, {1}});
}

TEST(GeneratorProperties, Subtraction) {
    auto sub = [](auto& g, int option) { g.GenerishiOduzimanje(option); };
    checkGenerator<ObicnoOduzimanje>(4, sub, {Variant::Plain, Apart::Value, {1}});
    checkGenerator<NepoznatoOduzimanje>(4, sub, {Variant::Missing, Apart::Value, {1}});
    checkGenerator<InverznoOduzimanje>(4, sub,
                                       {Variant::Inverse, Apart::Text, {1, 2, 3, 4}});
    checkGenerator<UporedjivanjeOduzimanje>(4, sub,
                                            {Variant::Comparison, Apart::Value, {1, 2, 3, 4}});
}

TEST(GeneratorProperties, Multiplication) {
    auto mul = [](auto& g, int option) { g.GenerishiMnozenje(option); };
    // Every step is listed, so no multiplication question or answer may show a negative number.
    const std::vector<int> all{1, 2, 3};
    checkGenerator<ObicnoMnozenje>(3, mul, {Variant::Plain, Apart::Value, all});
    checkGenerator<NepoznatoMnozenje>(3, mul,
                                      {Variant::Missing, Apart::Value, all});
    // The wrong pairs may match each other, but each must still miss the target.
    checkGenerator<InverznoMnozenje>(3, mul,
                                     {Variant::Inverse, Apart::Nothing, all});
    checkGenerator<UporedjivanjeMnozenje>(3, mul,
                                          {Variant::Comparison, Apart::Value, all});
}

TEST(GeneratorProperties, Division) {
    auto div = [](auto& g, int option) { g.GenerishiDeljenje(option); };
    const std::vector<int> all{1, 2, 3};
    checkGenerator<ObicnoDeljenje>(3, div, {Variant::Plain, Apart::Value, all});
    checkGenerator<NepoznatoDeljenje>(3, div, {Variant::Missing, Apart::Value, all});
    checkGenerator<InverznoDeljenje>(3, div, {Variant::Inverse, Apart::Text, all});
    checkGenerator<UporedjivanjeDeljenje>(3, div,
                                          {Variant::Comparison, Apart::Text, all});
}

TEST(GeneratorProperties, Decimals) {
    // Answers are compared as Rational values, and canonical also refuses a decimal written as
    // 2.50.
    checkGenerator<DecimalniSabiranje>(
        3, [](DecimalniSabiranje& g, int tier) { g.GenerishiDecimalniSabiranje(tier); },
        {Variant::Plain, Apart::Value, {}});
    checkGenerator<DecimalniOduzimanje>(3,
                                        [](DecimalniOduzimanje& g, int tier) { g.GenerishiOduzimanje(tier); },
                                        {Variant::Plain, Apart::Value, {}});
}

// Division question texts must divide exactly, whatever the variant.
TEST(GeneratorProperties, EveryShownDivisionOfTheRightAnswerIsWhole) {
    GeneratorHarness<UporedjivanjeDeljenje> h;
    for (int step = 1; step <= 3; ++step) {
        for (int i = 0; i < kQuestionsPerStep; ++i) {
            h.generator.GenerishiDeljenje(step - 1);
            // The right answer and the question are both divisions here. The wrong answers are
            // left out, so they may come to a fraction.
            for (int k : {0, 3}) {
                auto v = evaluate(h.catcher.last[static_cast<size_t>(k)]);
                ASSERT_TRUE(v);
                EXPECT_EQ(v->den, 1) << h.catcher.last[static_cast<size_t>(k)];
            }
        }
    }
}

// Which kind of question a result is, read from its texts alone.
Variant kindOf(const std::vector<std::string>& r) {
    // This test comes first because a question with a ? is no number and its answer is one, which
    // would otherwise end as Plain.
    if (r[3].find('?') != std::string::npos) return Variant::Missing;
    if (parseNumber(r[3])) return Variant::Inverse;
    if (!parseNumber(r[0])) return Variant::Comparison;
    return Variant::Plain;
}

// With mistakes asked again, whole battles of every operation, level and tier: every question
// asked, a repeat or not, is still one its generator makes; repeats are the kept questions,
// never closer than four apart, and their wrong answers are drawn again.
TEST(GeneratorProperties, MistakesAskedAgainAreStillTheirGeneratorsEquations) {
    struct Setup {
        int tier, level;
        // Options for addition, subtraction, multiplication and division, in that order.
        std::array<int, 4> options;
    };
    int repeats = 0, redrawn = 0;
    for (const Setup& c : {Setup{1, 4, {0, 0, 0, 0}}, Setup{2, 12, {1, 2, 1, 1}},
                           Setup{3, 18, {2, 4, 2, 2}}, Setup{2, 25, {4, 3, 2, 0}},
                           Setup{3, 40, {3, 1, 1, 2}}, Setup{1, 33, {0, 0, 2, 1}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TestWorld t;
        t.random.seed(77u + static_cast<unsigned>(c.level));
        GameObject& object = t.world.create(names::GeneratorJednacine);
        // The object stays inactive until its parts are built and every preference is stored. The
        // loop reads question 0 right after activation, so settings stored later would miss it.
        object.setActive(false);
        auto& g = object.add<GeneratorJednacine>();
        buildEquationObjects(t.world, object);
        t.prefs.setInt(keys::Tezina, c.tier);
        t.prefs.setInt(keys::TrenutniNivo, c.level);
        for (const char* key : {keys::Sabiranje, keys::Oduzimanje, keys::Mnozenje, keys::Deljenje})
            t.prefs.setString(key, keys::On);
        t.prefs.setInt(keys::SabiranjeOpcija, c.options[0]);
        t.prefs.setInt(keys::OduzimanjeOpcija, c.options[1]);
        t.prefs.setInt(keys::MnozenjeOpcija, c.options[2]);
        t.prefs.setInt(keys::DeljenjeOpcija, c.options[3]);
        t.prefs.setString(keys::PonoviGreske, keys::On);
        object.setActive(true);
        // The child's answers have their own random source, so choosing them does not shift the
        // draws that make the questions.
        std::mt19937 child(static_cast<unsigned>(c.level));
        // Maps a question with its right answer to the pairs of wrong answers shown with it so far
        // in this battle.
        std::map<std::string, std::set<std::string>> wrongsShown;
        // Far enough back that the first repeat passes the distance check at any question.
        int lastRepeat = -100;
        for (int q = 0; q < 600; ++q) {
            const std::vector<std::string> r = g.PoslednjiRezultat;
            ASSERT_EQ(r.size(), 4u) << q;
            // The four-string check above must come first, since kindOf reads r[3]. No demand is
            // made on how the wrong answers differ or on negative numbers.
            checkResult(r, {kindOf(r), Apart::Nothing, {}}, 0);
            if (::testing::Test::HasFailure()) return;
            const std::string key = r[3] + " = " + r[0];
            if (g.ponovljeno()) {
                ++repeats;
                // A repeat at question 3 allows the next at 7, not at 6.
                EXPECT_GE(q - lastRepeat, 4) << q;
                lastRepeat = q;
                EXPECT_TRUE(wrongsShown.count(key)) << key;
            }
            const std::string pair = r[1] + "/" + r[2];
            // Must run before the pair is stored below, or every pair would be found and nothing
            // counted. The same two answers in the other order count as new.
            if (g.ponovljeno() && wrongsShown.count(key) && !wrongsShown[key].count(pair)) ++redrawn;
            wrongsShown[key].insert(pair);
            // About seven answers in ten are right; the others supply the mistakes to ask again.
            const bool right = child() % 100 < 70;
            // A wrong answer takes the next of the three slots, going from 2 back to 0.
            g.Odgovori(right ? g.rightSlot() : (g.rightSlot() + 1) % 3);
            t.seconds(1.3);
        }
    }
    // Over the 3600 questions of the six battles, this keeps the checks on repeats from passing
    // because hardly any came.
    EXPECT_GT(repeats, 100);
    // A new draw can land on a pair already shown, so only more than a quarter of the repeats must
    // bring a new one.
    EXPECT_GT(redrawn, repeats / 4);
}

}  // namespace
}  // namespace zb
