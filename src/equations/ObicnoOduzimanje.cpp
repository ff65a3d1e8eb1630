/*
 * Asks for the difference of two numbers. The option selects a level step, take() lets
 * takeSubtraction() write one complete draw into the fields, and PosaljiRezultat() sends the
 * difference, the two wrong answers and the subtraction text.
 */
#include "equations/ObicnoOduzimanje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

void ObicnoOduzimanje::GenerishiOduzimanje(int opcija) {
    equations::runLevelStep(equations::additionStep(opcija), *this,
                            &ObicnoOduzimanje::OduzimanjeNivo1, &ObicnoOduzimanje::OduzimanjeNivo2,
                            &ObicnoOduzimanje::OduzimanjeNivo3, &ObicnoOduzimanje::OduzimanjeNivo4);
    PosaljiRezultat();
}

void ObicnoOduzimanje::OduzimanjeNivo1() {
    take(1);
}
void ObicnoOduzimanje::OduzimanjeNivo2() {
    take(2);
}
void ObicnoOduzimanje::OduzimanjeNivo3() {
    take(3);
}
void ObicnoOduzimanje::OduzimanjeNivo4() {
    take(4);
}

void ObicnoOduzimanje::take(int step) {
    // The template writes Umanjenik, Umanjilac, Rezultat, Lazni1 and Lazni2 by name, so the class
    // must keep these fields accessible under these names.
    equations::takeSubtraction(*this, random(), step);
}

void ObicnoOduzimanje::PosaljiRezultat() {
    equations::sendEquationResult(world(), integerText(Rezultat), integerText(Lazni1),
                                  integerText(Lazni2),
                                  equations::joined(Umanjenik, " - ", Umanjilac));
}

bool ObicnoOduzimanje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
