/*
 * Draws a subtraction and offers it beside two altered ones as answers to the shown difference.
 * Each level method draws minuend and subtrahend, moves a copy of each, then calls complete() for
 * the rest. PosaljiRezultat() reads the fields afterwards and joins them into text.
 */
#include "equations/InverznoOduzimanje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void InverznoOduzimanje::GenerishiOduzimanje(int opcija) {
    equations::runLevelStep(
        equations::additionStep(opcija), *this,
        &InverznoOduzimanje::OduzimanjeNivo1, &InverznoOduzimanje::OduzimanjeNivo2,
        &InverznoOduzimanje::OduzimanjeNivo3, &InverznoOduzimanje::OduzimanjeNivo4);
    PosaljiRezultat();
}

void InverznoOduzimanje::OduzimanjeNivo1() {
    Umanjenik = random().range(4, 11);
    Umanjilac = random().range(2, Umanjenik - 1);
    // From 9 - 4 this gives 9 - 3 or 9 - 5, and the next step gives 11 - 4 or 8 - 4.
    Lazni11 = plusMinus(random(), Umanjilac, 1);
    // Up by two or down by one only: a small minuend must stay above the subtrahend.
    Lazni2 = RandomJe() ? Umanjenik + 2 : Umanjenik - 1;
    complete();
}

void InverznoOduzimanje::OduzimanjeNivo2() {
    Umanjenik = random().range(11, 20);
    Umanjilac = random().range(2, Umanjenik - 1);
    Lazni11 = plusMinus(random(), Umanjilac, 1);
    Lazni2 = plusMinus(random(), Umanjenik, 2);
    complete();
}

void InverznoOduzimanje::OduzimanjeNivo3() {
    Umanjenik = random().range(30, 89);
    // The difference is at least 12, so neither a subtrahend raised by 10 nor a minuend lowered by
    // 5 brings it to zero.
    Umanjilac = random().range(11, Umanjenik - 12);
    Lazni11 = plusMinus(random(), Umanjilac, 10);
    Lazni2 = plusMinus(random(), Umanjenik, 5);
    complete();
}

void InverznoOduzimanje::OduzimanjeNivo4() {
    Umanjenik = random().range(101, 1000);
    // With a gap of at least 20, a minuend lowered by 20 still leaves zero or more.
    Umanjilac = random().range(30, Umanjenik - 20);
    Lazni11 = plusMinus(random(), Umanjilac, 10);
    Lazni2 = plusMinus(random(), Umanjenik, 20);
    complete();
}

// Needs both operands drawn first, since it derives the difference and copies the unmoved half of
// each wrong subtraction.
void InverznoOduzimanje::complete() {
    Rezultat = Umanjenik - Umanjilac;
    Lazni1 = Umanjenik;
    Lazni22 = Umanjilac;
}

void InverznoOduzimanje::PosaljiRezultat() {
    equations::sendEquationResult(world(), equations::joined(Umanjenik, " - ", Umanjilac),
                                  equations::joined(Lazni1, " - ", Lazni11),
                                  equations::joined(Lazni2, " - ", Lazni22), integerText(Rezultat));
}

bool InverznoOduzimanje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
