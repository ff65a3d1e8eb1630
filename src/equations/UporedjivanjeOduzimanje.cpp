/*
 * Shows one subtraction and asks for another with the same difference. A level step draws the
 * shown numbers, then the shared completion builds two wrong subtractions and redraws the right
 * one until its minuend differs from the shown one. The step bounds, the offsets and the upper
 * limit belong together, so a change to one needs the others checked.
 */
#include "equations/UporedjivanjeOduzimanje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

namespace {
// One above the largest minuend a step may show.
int upperLimit(int tezina) {
    // These match the excluded upper bounds of the Umanjenik draws in the four steps; tezina is
    // the step number less one.
    switch (tezina) {
        case 0:
            return 11;
        case 1:
            return 21;
        case 2:
            return 101;
        default:
            return 1001;
    }
}
}  // namespace

void UporedjivanjeOduzimanje::GenerishiOduzimanje(int opcija) {
    equations::runLevelStep(
        equations::additionStep(opcija), *this,
        &UporedjivanjeOduzimanje::OduzimanjeNivo1, &UporedjivanjeOduzimanje::OduzimanjeNivo2,
        &UporedjivanjeOduzimanje::OduzimanjeNivo3, &UporedjivanjeOduzimanje::OduzimanjeNivo4);
    PosaljiRezultat();
}

void UporedjivanjeOduzimanje::OduzimanjeNivo1() {
    Umanjenik = random().range(4, 11);
    // The subtrahend stops at Umanjenik - 2, so the difference is at least 2 and a wrong one,
    // moved by up to 2, cannot fall below 0.
    Umanjilac = random().range(2, Umanjenik - 1);
    complete(1, 2, 0);
}

void UporedjivanjeOduzimanje::OduzimanjeNivo2() {
    Umanjenik = random().range(11, 21);
    Umanjilac = random().range(5, Umanjenik - 1);
    complete(1, 2, 1);
}

void UporedjivanjeOduzimanje::OduzimanjeNivo3() {
    Umanjenik = random().range(30, 101);
    Umanjilac = random().range(7, Umanjenik - 12);
    complete(10, 2, 2);
}

void UporedjivanjeOduzimanje::OduzimanjeNivo4() {
    Umanjenik = random().range(110, 1001);
    Umanjilac = random().range(30, Umanjenik - 30);
    complete(10, 20, 3);
}

void UporedjivanjeOduzimanje::complete(int k1, int k2, int tezina) {
    const int u = upperLimit(tezina);
    Rezultat = Umanjenik - Umanjilac;
    Lazni1 = plusMinus(random(), Rezultat, k1);
    Lazni2 = plusMinus(random(), Rezultat, k2);
    // At step 3 a difference of 92 or 93 moved up crosses the bounds; the draw gives Lazni1.
    fake1 = random().range(Lazni1, u);
    fake2 = fake1 - Lazni1;
    fake3 = random().range(Lazni2, u);
    fake4 = fake3 - Lazni2;
    // The difference itself is always a candidate minuend and differs from the shown one.
    while (Isti) GenerishiDruguRazliku(tezina);
    // Set again so that the next question enters the loop; otherwise it would keep this question's
    // right subtraction.
    Isti = true;
}

void UporedjivanjeOduzimanje::GenerishiDruguRazliku(int tezina) {
    // For a shown 9 - 3 the draw runs from 6 to 10 and only 9 is refused. A draw of 6 gives "6 -
    // 0".
    int m2 = random().range(Rezultat, upperLimit(tezina));
    Umanjenik2 = m2;
    Umanjilac2 = m2 - Rezultat;
    Isti = m2 == Umanjenik;
}

void UporedjivanjeOduzimanje::PosaljiRezultat() {
    equations::sendEquationResult(world(), equations::joined(Umanjenik2, " - ", Umanjilac2),
                                  equations::joined(fake1, " - ", fake2),
                                  equations::joined(fake3, " - ", fake4),
                                  equations::joined(Umanjenik, " - ", Umanjilac));
}

bool UporedjivanjeOduzimanje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
