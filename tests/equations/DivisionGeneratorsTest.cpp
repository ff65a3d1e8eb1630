/*
 * Runs the four division generators on fixed draws and compares the texts they send, with the
 * right answer first and the question last. The dividend is built as divisor times quotient, so
 * the right division leaves no remainder. Step 0 picks its divisor with two coins (F F is 1, F S
 * is 2, S F is 5, S S is 10), while the later steps draw it as a number.
 */
#include <gtest/gtest.h>

#include "GeneratorRows.hpp"
#include "equations/InverznoDeljenje.hpp"
#include "equations/NepoznatoDeljenje.hpp"
#include "equations/ObicnoDeljenje.hpp"
#include "equations/UporedjivanjeDeljenje.hpp"

namespace zb {
namespace {

using namespace test;

// The first wrong quotient lies 1 away and the second 2 away, F going up and S down: 6 with F and
// S gives 7 and 4.
TEST(ObicnoDeljenje, RowsOfEveryStep) {
    // clang-format off
    expectRows<ObicnoDeljenje>(
        {
            {"6 ÷ 1", 0, {F, F, 6, F, S}, {"6", "7", "4", "6 ÷ 1"}},
            {"60 ÷ 10", 0, {S, S, 6, S, F}, {"6", "5", "8", "60 ÷ 10"}},
            {"step 2", 1, {8, 4, S, S}, {"4", "3", "2", "32 ÷ 8"}},
            {"step 3", 2, {12, 15, F, F}, {"15", "16", "17", "180 ÷ 12"}},
        },
        [](ObicnoDeljenje& g, int option) { g.GenerishiDeljenje(option); });
    // clang-format on
}

// The first wrong dividend moves by the divisor, the second by 2. With divisor 2 and equal coins
// both would land on 16 (or 12), so the second moves by 1 instead and gives 15 (or 13).
TEST(NepoznatoDeljenje, RowsIncludingTheMovesThatWouldMeet) {
    // clang-format off
    expectRows<NepoznatoDeljenje>(
        {
            {"? ÷ 2 = 7, 16 then 15 not 16", 0, {F, S, 7, F, F}, {"14", "16", "15", "? ÷ 2 = 7"}},
            {"? ÷ 2 = 7, 12 then 13 not 12", 0, {F, S, 7, S, S}, {"14", "12", "13", "? ÷ 2 = 7"}},
            {"? ÷ 2 = 7, apart", 0, {F, S, 7, F, S}, {"14", "16", "12", "? ÷ 2 = 7"}},
            {"? ÷ 1 = 4", 0, {F, F, 4, F, F}, {"4", "5", "6", "? ÷ 1 = 4"}},
            {"step 2", 1, {5, 7, S, F}, {"35", "30", "37", "? ÷ 5 = 7"}},
            {"step 3", 2, {9, 25, F, S}, {"225", "234", "223", "? ÷ 9 = 25"}},
        },
        [](NepoznatoDeljenje& g, int option) { g.GenerishiDeljenje(option); });
    // clang-format on
}

// From step 2 on, two coins come before the dividend coins and decide whether the wrong divisors
// move: S and S turn 5 into 4 and 6, F and F keep 9 in both.
TEST(InverznoDeljenje, RowsOfEveryStep) {
    // clang-format off
    expectRows<InverznoDeljenje>(
        {
            {"step 1 keeps the divisor", 0, {F, F, 6, F, S}, {"6 ÷ 1", "7 ÷ 1", "4 ÷ 1", "6"}},
            {"step 2 moved divisors", 1, {5, 7, S, S, F, S}, {"35 ÷ 5", "36 ÷ 4", "33 ÷ 6", "7"}},
            {"step 3 kept divisors", 2, {9, 9, F, F, S, F}, {"81 ÷ 9", "80 ÷ 9", "83 ÷ 9", "9"}},
        },
        [](InverznoDeljenje& g, int option) { g.GenerishiDeljenje(option); });
    // clang-format on
}

// The first wrong division keeps the dividend and changes the divisor, the second moves the
// dividend by one divisor: 108 ÷ 9 gives 108 ÷ 7 and 99 ÷ 9. A shown divisor equal to the answer's
// is drawn again, since the question would then repeat the right answer.
TEST(UporedjivanjeDeljenje, RowsOfEveryStep) {
    // clang-format off
    expectRows<UporedjivanjeDeljenje>(
        {
            {"divisor 1: 3 on the second outcome, then 2", 0, {F, F, 6, 4, S, F, S}, {"6 ÷ 1", "6 ÷ 3", "7 ÷ 2", "24 ÷ 4"}},
            {"divisor 1: 3 on the first outcome too", 0, {F, F, 6, 4, F, S, F}, {"6 ÷ 1", "6 ÷ 3", "5 ÷ 1", "24 ÷ 4"}},
            {"divisor 2 on the second outcome: 1", 0, {F, S, 4, 3, S, S, S}, {"8 ÷ 2", "8 ÷ 1", "6 ÷ 4", "12 ÷ 3"}},
            {"the shown divisor 5 is refused", 0, {S, F, 4, 5, 6, F, F, F}, {"20 ÷ 5", "20 ÷ 7", "25 ÷ 5", "24 ÷ 6"}},
            {"step 3", 2, {9, 12, 20, S, S, F}, {"108 ÷ 9", "108 ÷ 7", "99 ÷ 9", "240 ÷ 20"}},
        },
        [](UporedjivanjeDeljenje& g, int option) { g.GenerishiDeljenje(option); });
    // clang-format on
}

// Three cases where the moved dividend over D + 1 or D + 2 divides to the right quotient:
// such a "wrong" division would be right, so it is shown over D instead.
TEST(UporedjivanjeDeljenje, NoWrongDivisionHasTheRightQuotient) {
    // clang-format off
    expectRows<UporedjivanjeDeljenje>(
        {
            {"D 10, Q 5: not 60 ÷ 12", 0, {S, S, 5, 3, S, F, S}, {"50 ÷ 10", "50 ÷ 8", "60 ÷ 10", "15 ÷ 3"}},
            {"D = Q = 6: not 42 ÷ 7", 1, {6, 6, 7, F, F, S}, {"36 ÷ 6", "36 ÷ 8", "42 ÷ 6", "42 ÷ 7"}},
            {"D = Q = 5: not the shown 30 ÷ 6", 1, {5, 5, 6, F, F, S}, {"25 ÷ 5", "25 ÷ 7", "30 ÷ 5", "30 ÷ 6"}},
        },
        [](UporedjivanjeDeljenje& g, int option) { g.GenerishiDeljenje(option); });
    // clang-format on
}

}  // namespace
}  // namespace zb
