/*
 * Hides one factor of a drawn product and sends it with two wrong values and the question text.
 * take() hands the object to takeFactors(), which sets both factors and the product and then calls
 * back one of the four GenerishiLazni methods. These rely on the fields already being set, and
 * PosaljiRezultat() relies on the wrong values they leave.
 */
#include "equations/NepoznatoMnozenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void NepoznatoMnozenje::GenerishiMnozenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &NepoznatoMnozenje::MnozenjeNivo1,
                            &NepoznatoMnozenje::MnozenjeNivo2, &NepoznatoMnozenje::MnozenjeNivo3);
    PosaljiRezultat();
}

void NepoznatoMnozenje::MnozenjeNivo1() {
    take(1);
}
void NepoznatoMnozenje::MnozenjeNivo2() {
    take(2);
}
void NepoznatoMnozenje::MnozenjeNivo3() {
    take(3);
}

void NepoznatoMnozenje::take(int step) {
    equations::takeFactors(*this, random(), step);
}

void NepoznatoMnozenje::GenerishiLazni10() {
    // With factors 7 and 10 this is 70 - 10 = 60, while the two flips below choose Lazni2 among 8,
    // 6, 9 and 5.
    Lazni1 = Rezultat - Cinilac2;  // the difference instead of the quotient
    bool c = RandomJe();
    bool d = RandomJe();
    if (c)
        Lazni2 = d ? Cinilac1 + 1 : Cinilac1 - 1;
    else
        Lazni2 = d ? Cinilac1 + 2 : Cinilac1 - 2;
}

void NepoznatoMnozenje::GenerishiLazni5() {
    // Moves of 2 and 4 cannot meet: 7 gives 5 or 9, then 3 or 11.
    Lazni1 = plusMinus(random(), Cinilac1, 2);
    Lazni2 = plusMinus(random(), Cinilac1, 4);
}

void NepoznatoMnozenje::GenerishiLazni2() {
    Lazni1 = plusMinus(random(), Cinilac1, 2);
    Lazni2 = plusMinus(random(), Cinilac1, 1);
}

void NepoznatoMnozenje::GenerishiLazni() {
    Lazni1 = plusMinus(random(), Cinilac1, 1);
    Lazni2 = plusMinus(random(), Cinilac1, 2);
}

void NepoznatoMnozenje::PosaljiRezultat() {
    // Unlike addition and subtraction there is a blank after "=".
    const std::string b = integerText(Cinilac2);
    const std::string r = integerText(Rezultat);
    // Both layouts hide Cinilac1, so the answer is the same whichever side the question mark is
    // on.
    std::string text = RandomJe() ? b + " x ? = " + r : "? x " + b + " = " + r;
    equations::sendEquationResult(world(), integerText(Cinilac1), integerText(Lazni1),
                                  integerText(Lazni2), std::move(text));
}

bool NepoznatoMnozenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
