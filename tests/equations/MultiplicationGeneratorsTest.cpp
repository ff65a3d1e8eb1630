/*
 * Replays fixed draws through the four multiplication generators and compares the exact strings
 * they send. expectRows takes a new harness for each row, queues its draws, calls the generator
 * with the option and expects one result with no draw left over. A change in the number or order
 * of draws therefore breaks a row even when the texts would stay the same. Options count from 0,
 * so option 0 is step 1.
 */
#include <gtest/gtest.h>

#include "GeneratorRows.hpp"
#include "equations/InverznoMnozenje.hpp"
#include "equations/NepoznatoMnozenje.hpp"
#include "equations/ObicnoMnozenje.hpp"
#include "equations/UporedjivanjeMnozenje.hpp"

namespace zb {
namespace {

using namespace test;

// Step 1's special factor from two coins: F F 1, F S 2, S F 5, S S 10.
TEST(ObicnoMnozenje, RowsOfEveryRule) {
    // clang-format off
    expectRows<ObicnoMnozenje>(
        {
            {"6 x 1 up", 0, {F, F, 6, F, F}, {"6", "7", "12", "6 x 1"}},
            {"6 x 1 down shows 0", 0, {F, F, 6, S, S}, {"6", "5", "0", "6 x 1"}},
            {"step 1 never swaps: 5 x 1 keeps the general rule", 0, {F, F, 5, F, F}, {"5", "6", "10", "5 x 1"}},
            {"7 x 2", 0, {F, S, 7, S, F}, {"14", "10", "16", "7 x 2"}},
            {"4 x 5 shows 0", 0, {S, F, 4, F, S}, {"20", "30", "0", "4 x 5"}},
            {"6 x 10, plus 10", 0, {S, S, 6, F, F}, {"60", "16", "70", "6 x 10"}},
            {"6 x 10, minus 10", 0, {S, S, 6, F, S}, {"60", "16", "50", "6 x 10"}},
            {"6 x 10, plus 20", 0, {S, S, 6, S, F}, {"60", "16", "80", "6 x 10"}},
            {"6 x 10, minus 20", 0, {S, S, 6, S, S}, {"60", "16", "40", "6 x 10"}},
            {"step 2 swaps 10 x 4", 1, {10, 4, F, S}, {"40", "14", "30", "4 x 10"}},
            {"step 2 general", 1, {6, 7, S, F}, {"42", "35", "48", "6 x 7"}},
            {"7 x 7 takes its neighbours, no draw", 2, {7, 7}, {"49", "56", "42", "7 x 7"}},
            {"5 x 13 is shown as 13 x 5", 2, {5, 13, F, S}, {"65", "75", "45", "13 x 5"}},
            {"5 x 10 keeps the rule for 10", 2, {5, 10, S, F}, {"50", "15", "70", "5 x 10"}},
            {"10 x 5 takes the rule for 5", 2, {10, 5, S, F}, {"50", "40", "70", "10 x 5"}},
            {"an option of 3 takes step 3", 3, {7, 7}, {"49", "56", "42", "7 x 7"}},
        },
        [](ObicnoMnozenje& g, int option) { g.GenerishiMnozenje(option); });
    // clang-format on
}

// Step 1 uses six draws: two for the special factor, one for the other factor and three more.
// Steps 2 and 3 draw both factors directly. When the known factor is 10, one wrong answer is the
// product less 10, as 50 for "? x 10 = 60" and 120 for "10 x ? = 130".
TEST(NepoznatoMnozenje, RowsOfEveryRule) {
    // clang-format off
    expectRows<NepoznatoMnozenje>(
        {
            {"? x 10 = 60", 0, {S, S, 6, F, F, S}, {"6", "50", "7", "? x 10 = 60"}},
            {"5 x ? = 35", 0, {S, F, 7, F, S, F}, {"7", "9", "3", "5 x ? = 35"}},
            {"2 x ? = 8", 0, {F, S, 4, S, S, F}, {"4", "2", "3", "2 x ? = 8"}},
            {"general", 1, {6, 7, F, S, S}, {"6", "7", "4", "? x 7 = 42"}},
            {"10 x 13 swaps to the rule for 10", 2, {10, 13, S, S, F}, {"13", "120", "11", "10 x ? = 130"}},
        },
        [](NepoznatoMnozenje& g, int option) { g.GenerishiMnozenje(option); });
    // clang-format on
}

// The first wrong pair moves the second factor by one and the second pair moves the first. The
// last four draws give the two directions, then the order each pair is written in: from 12 x 20
// come 12 x 19, written "19 x 12", and 11 x 20, written "20 x 11". From 6 x 6 both wrong pairs
// make 42.
TEST(InverznoMnozenje, RowsOfEveryStep) {
    // clang-format off
    expectRows<InverznoMnozenje>(
        {
            {"7 x 1 with a pair 7 x 0", 0, {F, F, 7, S, F, F, S}, {"7 x 1", "7 x 0", "8 x 1", "7"}},
            {"6 x 6: both wrong pairs the same numbers", 1, {6, 6, F, F, F, S}, {"6 x 6", "6 x 7", "7 x 6", "36"}},
            {"step 3, no swap", 2, {12, 20, S, S, S, F}, {"12 x 20", "19 x 12", "20 x 11", "240"}},
            {"5 x 10 stays as drawn", 2, {5, 10, F, F, F, F}, {"5 x 10", "5 x 11", "10 x 6", "50"}},
        },
        [](InverznoMnozenje& g, int option) { g.GenerishiMnozenje(option); });
    // clang-format on
}

// The right answer splits the same product differently, and each wrong one is such a split with
// one factor raised by one. For "12 x 9", which is 108, the right pair is 4 x 27, while 6 x 18
// becomes "6 x 19" and 54 x 2 becomes "55 x 2".
TEST(UporedjivanjeMnozenje, RowsOfEveryStep) {
    // clang-format off
    expectRows<UporedjivanjeMnozenje>(
        {
            {"8 x 5", 0, {S, F, 2, F, S}, {"4 x 10", "4 x 11", "21 x 2", "8 x 5"}},
            {"4 x 2", 0, {F, S, 1, F, F}, {"2 x 4", "2 x 5", "1 x 9", "4 x 2"}},
            {"step 2", 1, {8, 1, F, F}, {"2 x 16", "2 x 17", "1 x 33", "4 x 8"}},
            {"step 3, MnozisSa 3", 2, {9, 3, F, S}, {"4 x 27", "6 x 19", "55 x 2", "12 x 9"}},
            {"step 3, MnozisSa 4", 2, {7, 4, S, F}, {"8 x 14", "15 x 8", "4 x 29", "16 x 7"}},
            {"step 3, MnozisSa 5", 2, {4, 5, F, F}, {"4 x 20", "10 x 9", "2 x 41", "20 x 4"}},
        },
        [](UporedjivanjeMnozenje& g, int option) { g.GenerishiMnozenje(option); });
    // clang-format on
}

}  // namespace
}  // namespace zb
