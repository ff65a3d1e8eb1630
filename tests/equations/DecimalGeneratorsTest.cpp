/*
 * Feeds the decimal addition and subtraction generators chosen draws and compares the four texts
 * they send: the right answer, two wrong answers and the equation. Operands are drawn as whole
 * numbers and scaled by tier, so 45 means 4.5 on tier 1 and 456 means 4.56 on tier 2. The draws
 * after them are coins that pick the wrong answers.
 */
#include <gtest/gtest.h>

#include "GeneratorRows.hpp"
#include "equations/DecimalniOduzimanje.hpp"
#include "equations/DecimalniSabiranje.hpp"

namespace zb {
namespace {

using namespace test;

// A lost carry makes a wrong answer: 2.7 + 4.5 is 7.2, and without the carried 1 it is 6.2. The
// last coin sets the order of the operands, so S turns 3 + 0.4 into 0.4 + 3.
TEST(DecimalniSabiranje, RowsOfEveryTier) {
    // clang-format off
    expectRows<DecimalniSabiranje>(
        {
            {"3 + 0.4 up", 0, {3, 4, F, F}, {"3.4", "3.5", "3.7", "3 + 0.4"}},
            {"3 + 0.4 down", 0, {3, 4, S, S}, {"3.4", "3.3", "3.7", "0.4 + 3"}},
            {"1 + 0.8: the tenths mistake equals Lazni1, so 2", 0, {1, 8, F, F}, {"1.8", "1.9", "2", "1 + 0.8"}},
            {"a missing tier reads as Easy", -1, {3, 4, F, F}, {"3.4", "3.5", "3.7", "3 + 0.4"}},
            {"2.3 + 4.5 no carry", 1, {23, 45, F, F, F}, {"6.8", "7.8", "7", "2.3 + 4.5"}},
            {"2.3 + 4.5 from Lazni1", 1, {23, 45, S, S, S}, {"6.8", "7.8", "7.6", "4.5 + 2.3"}},
            {"2.7 + 4.5 carry", 1, {27, 45, F, F, F}, {"7.2", "6.2", "7.4", "2.7 + 4.5"}},
            {"2.7 + 4.5 carry, 6", 1, {27, 45, S, S, F}, {"7.2", "6.2", "6", "2.7 + 4.5"}},
            {"0.3 + 0.8 shows -0.1", 1, {3, 8, S, S, F}, {"1.1", "0.1", "-0.1", "0.3 + 0.8"}},
            {"2.35 + 4.56 up", 2, {235, 456, F, F, F}, {"6.91", "7.01", "7.11", "2.35 + 4.56"}},
            {"2.35 + 4.56 down", 2, {235, 456, S, S, S}, {"6.91", "6.81", "6.71", "4.56 + 2.35"}},
            {"2.75 + 4.56 carry", 2, {275, 456, F, F, F}, {"7.31", "6.31", "7.51", "2.75 + 4.56"}},
            {"2.5 + 3.5 is written 6", 2, {250, 350, F, F, F}, {"6", "5", "6.2", "2.5 + 3.5"}},
        },
        [](DecimalniSabiranje& g, int tier) { g.GenerishiDecimalniSabiranje(tier); });
    // clang-format on
}

// Wrong answers may fall below zero: 0.14 moved down by 0.2 is sent as -0.06.
TEST(DecimalniOduzimanje, RowsOfEveryTier) {
    // clang-format off
    expectRows<DecimalniOduzimanje>(
        {
            {"7 - 2.5", 0, {7, 25, F, S}, {"4.5", "4.6", "3.5", "7 - 2.5"}},
            {"4.5 - 1.2", 1, {45, 12, S, F}, {"3.3", "4.3", "4.5", "4.5 - 1.2"}},
            {"1.01 - 0.87 shows -0.06", 2, {101, 87, F, S}, {"0.14", "0.24", "-0.06", "1.01 - 0.87"}},
            {"9.99 - 8.88", 2, {999, 888, S, F}, {"1.11", "1.01", "1.31", "9.99 - 8.88"}},
        },
        [](DecimalniOduzimanje& g, int tier) { g.GenerishiOduzimanje(tier); });
    // clang-format on
}

TEST(DecimalniOduzimanje, CrossedBoundsGiveTheFirstBound) {
    struct Case {
        int tier, minuendDraw;
        const char* text;
        const char* right;
    } cases[] = {
        {1, 15, "1.5 - 0.6", "0.9"}, {2, 98, "0.98 - 0.6", "0.38"}, {2, 99, "0.99 - 0.6", "0.39"}};
    for (const auto& c : cases) {
        GeneratorHarness<DecimalniOduzimanje> h;
        // Only the minuend is queued, so the subtrahend has to be 0.6 whatever the random source
        // yields. The coins are not fixed either, which is why the two wrong answers go unchecked.
        h.t.random.queue(c.minuendDraw);
        h.generator.GenerishiOduzimanje(c.tier);
        ASSERT_EQ(h.catcher.last.size(), 4u);
        EXPECT_EQ(h.catcher.last[3], c.text);
        EXPECT_EQ(h.catcher.last[0], c.right);
    }
}

// The subtraction sequence calls the level step and the send separately; the send rounds.
TEST(DecimalniOduzimanje, RoundsWhenItSends) {
    GeneratorHarness<DecimalniOduzimanje> h;
    h.queue({101, 87, F, S});
    h.generator.OduzimanjeNivo1(2);
    EXPECT_NE(h.generator.Rezultat, 0.14f);  // single-precision 1.01 - 0.87 is not 0.14
    // The send writes the rounded value back into Rezultat, so the exact float comparison below
    // holds only after this call.
    h.generator.PosaljiRezultat();
    EXPECT_EQ(h.generator.Rezultat, 0.14f);
    EXPECT_EQ(h.catcher.last[0], "0.14");
}

}  // namespace
}  // namespace zb
