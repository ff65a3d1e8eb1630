/*
 * Sends a multiplication with its product and two wrong ones. take() passes the object to
 * takeFactors(), which stores the factors and product, then calls the GenerishiLazni method chosen
 * for them. PosaljiRezultat() must come after that, as it reads Lazni1 and Lazni2.
 */
#include "equations/ObicnoMnozenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void ObicnoMnozenje::GenerishiMnozenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &ObicnoMnozenje::MnozenjeNivo1, &ObicnoMnozenje::MnozenjeNivo2,
                            &ObicnoMnozenje::MnozenjeNivo3);
    PosaljiRezultat();
}

void ObicnoMnozenje::MnozenjeNivo1() {
    take(1);
}
void ObicnoMnozenje::MnozenjeNivo2() {
    take(2);
}
void ObicnoMnozenje::MnozenjeNivo3() {
    take(3);
}

void ObicnoMnozenje::take(int step) {
    equations::takeFactors(*this, random(), step);
}

void ObicnoMnozenje::GenerishiLazni10() {
    Lazni1 = Cinilac1 + Cinilac2;  // the sum instead of the product
    bool c = RandomJe();
    bool d = RandomJe();
    // Equals the product when the second factor is 10: with 7 it is 70, and the flips give 80, 60,
    // 90 or 50.
    int tenTimes = 10 * Cinilac1;
    if (c)
        Lazni2 = d ? tenTimes + 10 : tenTimes - 10;
    else
        Lazni2 = d ? tenTimes + 20 : tenTimes - 20;
}

void ObicnoMnozenje::GenerishiLazni5() {
    // Moves of 10 and 20 keep both wrong answers multiples of 5, as 35 becomes 25 or 45 and 15 or
    // 55.
    Lazni1 = plusMinus(random(), 5 * Cinilac1, 10);
    Lazni2 = plusMinus(random(), 5 * Cinilac1, 20);
}

void ObicnoMnozenje::GenerishiLazni2() {
    Lazni1 = plusMinus(random(), 2 * Cinilac1, 4);
    Lazni2 = plusMinus(random(), 2 * Cinilac1, 2);
}

void ObicnoMnozenje::GenerishiLazni() {
    if (Cinilac1 == Cinilac2) {
        // A square: the neighbouring products, which cannot coincide.
        Lazni1 = Cinilac1 * (Cinilac1 + 1);
        Lazni2 = Cinilac1 * (Cinilac1 - 1);
        return;
    }
    // These are off by Cinilac2 and by Cinilac1, so they differ when the factors do: 6 x 4 gives
    // 20 or 28 and 18 or 30. A square such as 6 x 6 could yield 42 twice here, hence its own
    // branch.
    Lazni1 = Cinilac2 * plusMinus(random(), Cinilac1, 1);
    Lazni2 = plusMinus(random(), Cinilac2, 1) * Cinilac1;
}

void ObicnoMnozenje::PosaljiRezultat() {
    equations::sendEquationResult(world(), integerText(Rezultat), integerText(Lazni1),
                                  integerText(Lazni2),
                                  equations::joined(Cinilac1, " x ", Cinilac2));
}

bool ObicnoMnozenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
