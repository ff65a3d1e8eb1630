/*
 * Fixes the random draws of six addition generators and compares the texts they produce. A table
 * row holds a label, the option, the draws in the order the generator asks for them, and the
 * expected texts: the right answer, two wrong ones and the question. Because draws are matched by
 * position, changing the order or number of draws in a generator breaks its rows even if the sums
 * stay correct. Options count from 0, while the labels count steps from 1.
 */
#include <gtest/gtest.h>

#include "GeneratorRows.hpp"
#include "equations/InverznoSabiranje.hpp"
#include "equations/NepoznatoSabiranje.hpp"
#include "equations/ObicnoSabOdu.hpp"
#include "equations/ObicnoSabiranje.hpp"
#include "equations/SabiranjeTriInverzno.hpp"
#include "equations/UporedjivanjeSabiranje.hpp"

namespace zb {
namespace {

using namespace test;

// For options 0 and 1 the first draw is the sum and the second an addend, so 10 and 4 give 4 + 6.
// From option 2 on, both draws are addends. Wrong answers lie 1 and 2 away in the small steps, and
// tens or hundreds away in the larger ones, depending on the carry.
TEST(ObicnoSabiranje, RowsOfEveryStep) {
    // clang-format off
    expectRows<ObicnoSabiranje>(
        {
            {"sum 1 is 1 + 0, wrong 2 and 3", 0, {1, 1, F, F, F}, {"1", "2", "3", "1 + 0"}},
            {"sum 1 reversed, wrong 0 and 3", 0, {1, 1, S, S, S}, {"1", "0", "3", "0 + 1"}},
            {"sum 10 moves both wrong answers down", 0, {10, 4, F, F, F}, {"10", "9", "8", "4 + 6"}},
            {"sum 2, second coins", 0, {2, 1, S, S, F}, {"2", "1", "0", "1 + 1"}},
            {"step 2 at the top of its range", 1, {19, 5, F, F, S}, {"19", "18", "17", "14 + 5"}},
            {"step 2 upwards", 1, {12, 3, F, F, F}, {"12", "13", "14", "3 + 9"}},
            {"47 + 38 carries, two above the sum", 2, {47, 38, F, F, F, F}, {"85", "95", "87", "47 + 38"}},
            {"47 + 38 carries, two below Lazni1", 2, {47, 38, S, S, S, S}, {"85", "75", "73", "38 + 47"}},
            {"41 + 32 without carry, sum - 2", 2, {41, 32, F, F, F}, {"73", "83", "71", "41 + 32"}},
            {"41 + 32 without carry, Lazni1 - 2", 2, {41, 32, S, S, F}, {"73", "63", "61", "41 + 32"}},
            {"sum 95 cannot go up by 10", 2, {50, 45, F, F, F}, {"95", "85", "93", "50 + 45"}},
            {"250 + 360 carries into the hundreds", 3, {250, 360, F, F, F}, {"610", "710", "630", "250 + 360"}},
            {"250 + 360, down", 3, {250, 360, S, S, S}, {"610", "510", "590", "360 + 250"}},
            {"210 + 330 moves by 10", 3, {210, 330, F, S, F}, {"540", "550", "520", "210 + 330"}},
            {"an option outside 0 to 3 runs step 4", 7, {210, 330, F, S, F}, {"540", "550", "520", "210 + 330"}},
        },
        [](ObicnoSabiranje& g, int option) { g.GenerishiSabiranje(option); });
    // clang-format on
}

// The right answer is the missing addend: 12 and 11 leave 1, while 25 and 17 ask for 17 in a sum
// of 42. Wrong answers may fall below zero, as 17, 7, -3 shows. The text has no space after the
// equals sign, and the comparison is exact.
TEST(NepoznatoSabiranje, RowsOfEveryStep) {
    // clang-format off
    expectRows<NepoznatoSabiranje>(
        {
            {"step 1 smallest", 0, {4, 2, F, S, F}, {"2", "3", "0", "2 + ? =4"}},
            {"step 2 missing 1 shows -1", 1, {12, 11, S, S, S}, {"1", "0", "-1", "? + 11 =12"}},
            {"step 3 missing 17 shows -3", 2, {25, 17, S, S, F}, {"17", "7", "-3", "25 + ? =42"}},
            {"step 4", 3, {300, 400, F, F, S}, {"400", "410", "420", "? + 300 =700"}},
        },
        [](NepoznatoSabiranje& g, int option) { g.GenerishiSabiranje(option); });
    // clang-format on
}

// In steps 1 and 2 the first draw is the sum, and the missing number is what remains: 19 - 5 - 4 =
// 10. In steps 3 and 4 the third draw is the missing number itself, and the sum is added up: 30 +
// 20 + 25 = 75.
TEST(SabiranjeTriInverzno, RowsOfEveryStep) {
    // clang-format off
    expectRows<SabiranjeTriInverzno>(
        {
            {"step 1", 0, {8, 3, 2, F, F, F}, {"3", "4", "5", "3 + ? + 2 =8"}},
            {"step 2", 1, {19, 5, 4, S, S, S}, {"10", "9", "8", "? + 5 + 4 =19"}},
            {"step 3", 2, {30, 20, 25, F, S, F}, {"25", "35", "5", "30 + ? + 20 =75"}},
            {"step 4", 3, {102, 102, 15, F, F, F}, {"15", "25", "35", "102 + ? + 102 =219"}},
        },
        [](SabiranjeTriInverzno& g, int option) { g.GenerishiSabiranje(option); });
    // clang-format on
}

// The real draw decides crossed and equal bounds, so only the first two addends are queued.
TEST(SabiranjeTriInverzno, CrossedOrEqualBoundsGiveTheFirstBound) {
    for (int second : {20, 16}) {  // 59 + 20: bounds (15, 11); 59 + 16: (15, 15)
        GeneratorHarness<SabiranjeTriInverzno> h;
        h.t.random.queue(59);
        h.t.random.queue(second);
        h.generator.GenerishiSabiranje(2);
        const auto& r = h.catcher.last;
        ASSERT_EQ(r.size(), 4u);
        // In both cases the missing addend is the lower bound, 15, so the sums are 94 and 90.
        const std::string sum = std::to_string(59 + second + 15);
        EXPECT_EQ(r[0], "15");
        // Draws after the first two are not fixed here, so either order of the question is
        // accepted, and the wrong answers may lie 10 and 20 above or below 15.
        EXPECT_TRUE(r[3] == "59 + ? + " + std::to_string(second) + " =" + sum ||
                    r[3] == "? + 59 + " + std::to_string(second) + " =" + sum)
            << r[3];
        EXPECT_TRUE(r[1] == "25" || r[1] == "5") << r[1];
        EXPECT_TRUE(r[2] == "35" || r[2] == "-5") << r[2];
    }
}

// The roles are turned round: the question is a sum and the answers are additions. For 7 the right
// pair is 3 + 4, while 5 + 3 and 4 + 1 make 8 and 5.
TEST(InverznoSabiranje, RowsOfEveryStep) {
    // clang-format off
    expectRows<InverznoSabiranje>(
        {
            {"step 1", 0, {7, 3, F, F, S, S, F, S, F}, {"3 + 4", "5 + 3", "4 + 1", "7"}},
            {"step 2 wrong pair with -1", 1, {19, 18, F, F, F, S, F, F, S}, {"18 + 1", "18 + 2", "-1 + 18", "19"}},
            {"step 3", 2, {30, 40, S, F, F, F, F, F, F}, {"30 + 40", "40 + 40", "30 + 60", "70"}},
            {"step 4", 3, {200, 300, F, S, S, F, S, S, S}, {"300 + 200", "290 + 200", "220 + 300", "500"}},
        },
        [](InverznoSabiranje& g, int option) { g.GenerishiSabiranje(option); });
    // clang-format on
}

// The question is an addition, and the right answer is a different pair with the same sum. In the
// first row 4 and 2 give 2 + 2, the next 2 is refused for repeating it, and 1 gives 1 + 3; the
// wrong pairs make 5 and 2.
TEST(UporedjivanjeSabiranje, RowsOfEveryStepAndTheRedrawnRightPair) {
    // clang-format off
    expectRows<UporedjivanjeSabiranje>(
        {
            // 2 + 2: the right pair 2 + 2 is refused and drawn again.
            {"sum 4", 0, {4, 2, 2, 1, F, S, 0, 1}, {"1 + 3", "0 + 5", "1 + 1", "2 + 2"}},
            {"step 2", 1, {15, 5, 3, S, F, 4, 10}, {"3 + 12", "4 + 10", "10 + 7", "5 + 10"}},
            {"step 3", 2, {50, 20, 10, F, S, 25, 39}, {"10 + 40", "25 + 26", "39 + 1", "20 + 30"}},
            // A right pair equal to the shown one reversed is refused too.
            {"step 4", 3, {500, 200, 300, 100, S, F, 90, 20}, {"100 + 400", "90 + 400", "20 + 500", "200 + 300"}},
        },
        [](UporedjivanjeSabiranje& g, int option) { g.GenerishiSabiranje(option); });
    // clang-format on
}

TEST(UporedjivanjeSabiranje, IstiIsTrueAgainAfterEveryQuestion) {
    GeneratorHarness<UporedjivanjeSabiranje> h;
    // Here the third draw, 3, gives 3 + 1 at the first try, so no extra draw is queued.
    h.queue({4, 2, 3, F, F, 0, 0});
    h.generator.GenerishiSabiranje(0);
    EXPECT_TRUE(h.generator.Isti);
    EXPECT_EQ(h.catcher.last, (std::vector<std::string>{"3 + 1", "0 + 5", "0 + 6", "2 + 2"}));
}

// The answer is the sum of two addends less the third draw: 25 + 38 - 21 = 42. The wrong answers
// depend on the carry in the addition, so 25 + 31 - 14, also 42, gets different ones and takes one
// draw fewer.
TEST(ObicnoSabOdu, RowsOfEveryStep) {
    // clang-format off
    expectRows<ObicnoSabOdu>(
        {
            {"second addend first", 0, {5, 3, 4, F, F}, {"4", "5", "6", "3 + 5 - 4"}},
            {"step 2 with 1 shows -1", 1, {6, 2, 7, S, S}, {"1", "0", "-1", "2 + 6 - 7"}},
            {"step 3 with a units carry", 2, {25, 38, 21, F, S, F}, {"42", "52", "54", "38 + 25 - 21"}},
            {"step 3 without", 2, {25, 31, 14, S, F}, {"42", "32", "40", "31 + 25 - 14"}},
            {"step 4 with 1 shows -9 and -19", 3, {121, 121, 241, S, S}, {"1", "-9", "-19", "121 + 121 - 241"}},
            {"step 4 with a hundreds carry", 3, {150, 160, 105, F, F}, {"205", "305", "225", "160 + 150 - 105"}},
        },
        [](ObicnoSabOdu& g, int option) { g.GenerishiSabiranje(option, option); });
    // clang-format on
}

TEST(ObicnoSabOdu, TakesTheStepOfTheSmallerOption) {
    // clang-format off
    struct Case {
        // The two options may differ, and the smaller decides: 3 and 0 give the step 1 question.
        // The draws are those of the matching rows above.
        int add, sub;
        std::vector<int> draws;
        std::vector<std::string> expected;
    } cases[] = {
        {2, 1, {6, 2, 7, S, S}, {"1", "0", "-1", "2 + 6 - 7"}},  // step 2
        {3, 0, {5, 3, 4, F, F}, {"4", "5", "6", "3 + 5 - 4"}},   // step 1
        {1, 2, {6, 2, 7, S, S}, {"1", "0", "-1", "2 + 6 - 7"}},  // step 2
    };
    // clang-format on
    for (const auto& c : cases) {
        GeneratorHarness<ObicnoSabOdu> h;
        h.queue(c.draws);
        h.generator.GenerishiSabiranje(c.add, c.sub);
        EXPECT_EQ(h.catcher.last, c.expected) << c.add << "/" << c.sub;
        // Matching texts are not enough; a draw left over or one too many would mean that another
        // step's path had run.
        EXPECT_TRUE(h.usedExactlyTheQueuedDraws());
    }
}

}  // namespace
}  // namespace zb
