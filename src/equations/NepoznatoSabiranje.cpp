/*
 * Shows a sum with one addend and asks for the other, DrugiSabirak. Levels 1 and 2 draw the sum
 * and split it; levels 3 and 4 draw the addends and add them. Each also sets two wrong values
 * around the hidden addend, which PosaljiRezultat() sends after the right one together with the
 * text.
 */
#include "equations/NepoznatoSabiranje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void NepoznatoSabiranje::GenerishiSabiranje(int opcija) {
    equations::runLevelStep(
        equations::additionStep(opcija), *this,
        &NepoznatoSabiranje::SabiranjeNivo1, &NepoznatoSabiranje::SabiranjeNivo2,
        &NepoznatoSabiranje::SabiranjeNivo3, &NepoznatoSabiranje::SabiranjeNivo4);
    PosaljiRezultat();
}

void NepoznatoSabiranje::SabiranjeNivo1() {
    Rezultat = random().range(4, 11);
    PrviSabirak = random().range(2, Rezultat - 1);
    // Taking the rest of the sum keeps the three numbers consistent: 9 with a first addend of 4
    // leaves 5, and the wrong answers are 4 or 6 and 3 or 7.
    DrugiSabirak = Rezultat - PrviSabirak;
    Lazni1 = plusMinus(random(), DrugiSabirak, 1);
    Lazni2 = plusMinus(random(), DrugiSabirak, 2);
}

void NepoznatoSabiranje::SabiranjeNivo2() {
    Rezultat = random().range(11, 20);
    PrviSabirak = random().range(2, Rezultat);
    DrugiSabirak = Rezultat - PrviSabirak;
    Lazni1 = plusMinus(random(), DrugiSabirak, 1);
    Lazni2 = plusMinus(random(), DrugiSabirak, 2);
}

void NepoznatoSabiranje::SabiranjeNivo3() {
    PrviSabirak = random().range(15, 80);
    DrugiSabirak = random().range(15, 98 - PrviSabirak);
    Rezultat = PrviSabirak + DrugiSabirak;
    Lazni1 = plusMinus(random(), DrugiSabirak, 10);
    Lazni2 = plusMinus(random(), DrugiSabirak, 20);
}

void NepoznatoSabiranje::SabiranjeNivo4() {
    PrviSabirak = random().range(115, 870);
    // The sum is capped at 990, and a first addend of 870 leaves 120 as the upper bound, still
    // above 115.
    DrugiSabirak = random().range(115, 990 - PrviSabirak);
    Rezultat = PrviSabirak + DrugiSabirak;
    Lazni1 = plusMinus(random(), DrugiSabirak, 10);
    Lazni2 = plusMinus(random(), DrugiSabirak, 20);
}

void NepoznatoSabiranje::PosaljiRezultat() {
    // No blank between "=" and the sum in addition texts.
    std::string text = RandomJe()
                           ? integerText(PrviSabirak) + " + ? =" + integerText(Rezultat)
                           : "? + " + integerText(PrviSabirak) + " =" + integerText(Rezultat);
    equations::sendEquationResult(world(), integerText(DrugiSabirak), integerText(Lazni1),
                                  integerText(Lazni2), std::move(text));
}

bool NepoznatoSabiranje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
