/*
 * Replays fixed draws through the four subtraction generators and compares the strings sent,
 * mostly as rows for expectRows. Two further tests queue draws by hand to reach step 3 ranges
 * whose bounds cross, and check only the strings those draws settle.
 */
#include <gtest/gtest.h>

#include "GeneratorRows.hpp"
#include "equations/InverznoOduzimanje.hpp"
#include "equations/NepoznatoOduzimanje.hpp"
#include "equations/ObicnoOduzimanje.hpp"
#include "equations/UporedjivanjeOduzimanje.hpp"

namespace zb {
namespace {

using namespace test;

// Steps 1 and 2 draw the minuend and subtrahend, steps 3 and 4 the subtrahend and difference: 17
// and 25 make "42 - 17". The last two draws choose the signs for wrong answers 1 and 2 away, or 10
// and 20 away in the later steps.
TEST(ObicnoOduzimanje, RowsOfEveryStep) {
    // clang-format off
    expectRows<ObicnoOduzimanje>(
        {
            {"step 1 difference 2 shows 0", 0, {4, 2, S, S}, {"2", "1", "0", "4 - 2"}},
            {"step 2 difference 1 shows -1", 1, {12, 11, F, S}, {"1", "2", "-1", "12 - 11"}},
            {"step 3", 2, {17, 25, F, S}, {"25", "35", "5", "42 - 17"}},
            {"step 4", 3, {200, 300, S, F}, {"300", "290", "320", "500 - 200"}},
            {"an option outside 0 to 3 runs step 4", -1, {200, 300, S, F}, {"300", "290", "320", "500 - 200"}},
        },
        [](ObicnoOduzimanje& g, int option) { g.GenerishiOduzimanje(option); });
    // clang-format on
}

TEST(ObicnoOduzimanje, CrossedBoundsAtStep3GiveTheFirstBound) {
    for (int subtrahend : {79, 78, 77}) {  // bounds (21, 19), (21, 20), (21, 21)
        GeneratorHarness<ObicnoOduzimanje> h;
        // Only the subtrahend is queued, so the wrong answers are left to chance and not checked.
        h.t.random.queue(subtrahend);
        h.generator.GenerishiOduzimanje(2);
        ASSERT_EQ(h.catcher.last.size(), 4u);
        EXPECT_EQ(h.catcher.last[0], "21");
        // With the difference held at 21, the subtrahend 79 gives "100 - 79".
        EXPECT_EQ(h.catcher.last[3],
                  std::to_string(21 + subtrahend) + " - " + std::to_string(subtrahend));
    }
}

// The number after the equals sign is the subtrahend: 9 and 4 give "9 - ? =4" with 5 to find. The
// texts must match exactly, including the missing space after the equals sign.
TEST(NepoznatoOduzimanje, ShowsTheSubtrahendAndAsksTheDifference) {
    // clang-format off
    expectRows<NepoznatoOduzimanje>(
        {
            {"9 - ? =4 expects 5", 0, {9, 4, F, F}, {"5", "6", "7", "9 - ? =4"}},
            {"step 2", 1, {15, 14, S, S}, {"1", "0", "-1", "15 - ? =14"}},
            {"step 3", 2, {17, 25, F, F}, {"25", "35", "45", "42 - ? =17"}},
            {"step 4", 3, {115, 115, S, S}, {"115", "105", "95", "230 - ? =115"}},
        },
        [](NepoznatoOduzimanje& g, int option) { g.GenerishiOduzimanje(option); });
    // clang-format on
}

// The first wrong pair moves the subtrahend, the second the minuend. In the third row 7 - 4 and 6
// - 3 are both 3, so only the texts differ.
TEST(InverznoOduzimanje, RowsOfEveryStep) {
    // clang-format off
    expectRows<InverznoOduzimanje>(
        {
            {"7 - 3 up", 0, {7, 3, F, F}, {"7 - 3", "7 - 4", "9 - 3", "4"}},
            {"7 - 3 down: minuend only one less", 0, {7, 3, S, S}, {"7 - 3", "7 - 2", "6 - 3", "4"}},
            {"same value, different texts", 0, {7, 3, F, S}, {"7 - 3", "7 - 4", "6 - 3", "4"}},
            {"step 2", 1, {15, 6, S, F}, {"15 - 6", "15 - 5", "17 - 6", "9"}},
            {"step 3", 2, {50, 20, F, S}, {"50 - 20", "50 - 30", "45 - 20", "30"}},
            {"step 4", 3, {500, 100, S, F}, {"500 - 100", "500 - 90", "520 - 100", "400"}},
        },
        [](InverznoOduzimanje& g, int option) { g.GenerishiOduzimanje(option); });
    // clang-format on
}

// After the signs come the minuends of the first wrong, second wrong and right subtraction. In
// step 2 the difference 15 becomes 16 and 17, and the minuends 20, 18 and 15 give "20 - 4", "18 -
// 1" and "15 - 0".
TEST(UporedjivanjeOduzimanje, RowsOfEveryStepAndTheRedrawnRightSubtraction) {
    // clang-format off
    expectRows<UporedjivanjeOduzimanje>(
        {
            // The right subtraction 4 - 2 is the shown one, so it is drawn again.
            {"step 1 with 7 - 7 and 2 - 0", 0, {4, 2, S, S, 7, 7, 4, 2}, {"2 - 0", "7 - 6", "7 - 7", "4 - 2"}},
            {"step 2", 1, {20, 5, F, F, 20, 18, 15}, {"15 - 0", "20 - 4", "18 - 1", "20 - 5"}},
            {"step 3 moves the second by 2", 2, {60, 20, S, F, 40, 100, 70}, {"70 - 30", "40 - 10", "100 - 58", "60 - 20"}},
            {"step 4", 3, {500, 100, S, F, 500, 1000, 450}, {"450 - 50", "500 - 110", "1000 - 580", "500 - 100"}},
        },
        [](UporedjivanjeOduzimanje& g, int option) { g.GenerishiOduzimanje(option); });
    // clang-format on
}

TEST(UporedjivanjeOduzimanje, CrossedBoundsAtStep3GiveTheFirstBound) {
    GeneratorHarness<UporedjivanjeOduzimanje> h;
    // The later minuends are not queued, so the right answer and the second wrong one are not
    // checked.
    for (int d : {100, 7, F, S}) h.t.random.queue(d);  // 100 - 7: the first wrong difference 103
    h.generator.GenerishiOduzimanje(2);
    ASSERT_EQ(h.catcher.last.size(), 4u);
    // The minuend falls to its first bound, the difference 103 itself, which leaves 0 to subtract.
    EXPECT_EQ(h.catcher.last[1], "103 - 0");
    EXPECT_EQ(h.catcher.last[3], "100 - 7");
    EXPECT_TRUE(h.generator.Isti);
}

}  // namespace
}  // namespace zb
