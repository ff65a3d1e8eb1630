/*
 * Asks for the dividend when divisor and quotient are shown. The option picks a step, take() fills
 * the fields from one drawn division, and PosaljiRezultat() sends the dividend as the right
 * answer, two wrong dividends and the question text, in that order.
 */
#include "equations/NepoznatoDeljenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void NepoznatoDeljenje::GenerishiDeljenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &NepoznatoDeljenje::DeljenjeNivo1,
                            &NepoznatoDeljenje::DeljenjeNivo2, &NepoznatoDeljenje::DeljenjeNivo3);
    PosaljiRezultat();
}

void NepoznatoDeljenje::DeljenjeNivo1() {
    take(1);
}
void NepoznatoDeljenje::DeljenjeNivo2() {
    take(2);
}
void NepoznatoDeljenje::DeljenjeNivo3() {
    take(3);
}

void NepoznatoDeljenje::take(int step) {
    equations::DivisionDraw d = equations::drawDivision(random(), step);
    Delilac = d.divisor;
    Rezultat = d.quotient;
    Deljenik = Rezultat * Delilac;
    // With 14 ÷ 2 this is 12 or 16. If it is 16 and the flip below goes up, 14 + 2 would repeat
    // it, so Lazni2 becomes 15; downwards, 12 turns into 13 in the same way.
    Lazni1 = plusMinus(random(), Deljenik, Delilac);  // the neighbouring multiple
    // With a divisor of 2 the two moves can meet; one step less keeps them apart.
    if (RandomJe())
        Lazni2 = Deljenik + 2 == Lazni1 ? Deljenik + 1 : Deljenik + 2;
    else
        Lazni2 = Deljenik - 2 == Lazni1 ? Deljenik - 1 : Deljenik - 2;
}

void NepoznatoDeljenje::PosaljiRezultat() {
    std::string text = "? ÷ " + integerText(Delilac) + " = " + integerText(Rezultat);
    equations::sendEquationResult(world(), integerText(Deljenik), integerText(Lazni1),
                                  integerText(Lazni2), std::move(text));
}

bool NepoznatoDeljenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
