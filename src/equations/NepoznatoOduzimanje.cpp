/*
 * Asks which number must be taken from the minuend to leave the shown value. A level step fills
 * the fields through takeSubtraction(), which also supplies the wrong answers, and
 * PosaljiRezultat() then sends them.
 */
#include "equations/NepoznatoOduzimanje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

void NepoznatoOduzimanje::GenerishiOduzimanje(int opcija) {
    equations::runLevelStep(
        equations::additionStep(opcija), *this,
        &NepoznatoOduzimanje::OduzimanjeNivo1, &NepoznatoOduzimanje::OduzimanjeNivo2,
        &NepoznatoOduzimanje::OduzimanjeNivo3, &NepoznatoOduzimanje::OduzimanjeNivo4);
    PosaljiRezultat();
}

void NepoznatoOduzimanje::OduzimanjeNivo1() {
    take(1);
}
void NepoznatoOduzimanje::OduzimanjeNivo2() {
    take(2);
}
void NepoznatoOduzimanje::OduzimanjeNivo3() {
    take(3);
}
void NepoznatoOduzimanje::OduzimanjeNivo4() {
    take(4);
}

void NepoznatoOduzimanje::take(int step) {
    equations::takeSubtraction(*this, random(), step);
}

void NepoznatoOduzimanje::PosaljiRezultat() {
    // M - R = S: the drawn subtrahend is shown and the drawn difference is the answer.
    std::string text = integerText(Umanjenik) + " - ? =" + integerText(Umanjilac);
    // A draw of 42, 17 and 25 shows 42 and 17 and expects 25. The answer is still the drawn
    // difference, as in plain subtraction, so the wrong values of the same draw fit here
    // unchanged.
    equations::sendEquationResult(world(), integerText(Rezultat), integerText(Lazni1),
                                  integerText(Lazni2), std::move(text));
}

bool NepoznatoOduzimanje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
