/*
 * Draws a division, derives two decoys from it and sends all three as answers to the shown
 * quotient. The menu option is turned into a step, the step method fills the fields through
 * take(), and PosaljiRezultat() reads them, so it must run after a step.
 */
#include "equations/InverznoDeljenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void InverznoDeljenje::GenerishiDeljenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &InverznoDeljenje::DeljenjeNivo1,
                            &InverznoDeljenje::DeljenjeNivo2, &InverznoDeljenje::DeljenjeNivo3);
    PosaljiRezultat();
}

void InverznoDeljenje::DeljenjeNivo1() {
    take(1);
}
void InverznoDeljenje::DeljenjeNivo2() {
    take(2);
}
void InverznoDeljenje::DeljenjeNivo3() {
    take(3);
}

void InverznoDeljenje::take(int step) {
    equations::DivisionDraw d = equations::drawDivision(random(), step);
    Delilac = d.divisor;
    Rezultat = d.quotient;
    Deljenik = Rezultat * Delilac;
    if (step == 1) {
        // Divisors of 1 and 2 leave no room to move.
        fake2 = Delilac;
        fake4 = Delilac;
    } else {
        // The first decoy may lower the divisor and the second may raise it, so 35 ÷ 5 leads to 4
        // or 5 in one and 5 or 6 in the other. Step 1 skips this, as lowering a divisor of 1 would
        // show a division by zero.
        fake2 = RandomJe() ? Delilac : Delilac - 1;
        fake4 = RandomJe() ? Delilac : Delilac + 1;
    }
    // A moved dividend never divides to the quotient, whichever divisor it is shown with.
    fake1 = plusMinus(random(), Deljenik, 1);
    fake3 = plusMinus(random(), Deljenik, 2);
}

void InverznoDeljenje::PosaljiRezultat() {
    equations::sendEquationResult(world(), equations::joined(Deljenik, " ÷ ", Delilac),
                                  equations::joined(fake1, " ÷ ", fake2),
                                  equations::joined(fake3, " ÷ ", fake4), integerText(Rezultat));
}

bool InverznoDeljenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
