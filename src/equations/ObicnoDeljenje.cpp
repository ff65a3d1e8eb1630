/*
 * Draws a division and sends its quotient, two wrong quotients and the division text. Control goes
 * from the option through a level step into take(), and PosaljiRezultat() reads the fields last.
 */
#include "equations/ObicnoDeljenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void ObicnoDeljenje::GenerishiDeljenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &ObicnoDeljenje::DeljenjeNivo1, &ObicnoDeljenje::DeljenjeNivo2,
                            &ObicnoDeljenje::DeljenjeNivo3);
    PosaljiRezultat();
}

void ObicnoDeljenje::DeljenjeNivo1() {
    take(1);
}
void ObicnoDeljenje::DeljenjeNivo2() {
    take(2);
}
void ObicnoDeljenje::DeljenjeNivo3() {
    take(3);
}

void ObicnoDeljenje::take(int step) {
    equations::DivisionDraw d = equations::drawDivision(random(), step);
    Delilac = d.divisor;
    Rezultat = d.quotient;
    // Building the dividend from the quotient rules out a remainder: divisor 5 and quotient 7 give
    // 35. The wrong quotients are then 6 or 8 and 5 or 9, and because the moves differ they cannot
    // coincide.
    Deljenik = Rezultat * Delilac;
    Lazni1 = plusMinus(random(), Rezultat, 1);
    Lazni2 = plusMinus(random(), Rezultat, 2);
}

void ObicnoDeljenje::PosaljiRezultat() {
    equations::sendEquationResult(world(), integerText(Rezultat), integerText(Lazni1),
                                  integerText(Lazni2), equations::joined(Deljenik, " ÷ ", Delilac));
}

bool ObicnoDeljenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
