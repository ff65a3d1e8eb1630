/*
 * Shows a pair of addends and asks for a different pair with the same sum. The level steps differ
 * only in the range of the sum and in how far the wrong sums lie from it; one shared method splits
 * the right sum twice and each wrong sum once. The send step then turns the stored pairs into
 * text.
 */
#include "equations/UporedjivanjeSabiranje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void UporedjivanjeSabiranje::GenerishiSabiranje(int opcija) {
    equations::runLevelStep(
        equations::additionStep(opcija), *this,
        &UporedjivanjeSabiranje::SabiranjeNivo1, &UporedjivanjeSabiranje::SabiranjeNivo2,
        &UporedjivanjeSabiranje::SabiranjeNivo3, &UporedjivanjeSabiranje::SabiranjeNivo4);
    PosaljiRezultat();
}

void UporedjivanjeSabiranje::SabiranjeNivo1() {
    // The sum must not be less than 4: a smaller one cannot be split into two addends of at least
    // 2, which the redraw loop relies on to end.
    Rezultat = random().range(4, 11);
    drawPairs(1, 2);
}

void UporedjivanjeSabiranje::SabiranjeNivo2() {
    Rezultat = random().range(7, 20);
    drawPairs(1, 2);
}

void UporedjivanjeSabiranje::SabiranjeNivo3() {
    Rezultat = random().range(21, 91);
    drawPairs(1, 10);
}

void UporedjivanjeSabiranje::SabiranjeNivo4() {
    Rezultat = random().range(99, 975);
    drawPairs(10, 20);
}

void UporedjivanjeSabiranje::drawPairs(int k1, int k2) {
    PrviSabirak = random().range(2, Rezultat - 2);  // 2 when the sum is 4
    DrugiSabirak = Rezultat - PrviSabirak;
    // (1, sum - 1) always qualifies since both shown addends are at least 2, so this ends.
    while (Isti) GenerishiDrugiTacanZbir();
    // Left true for the next question, whose loop would otherwise be skipped and keep the old
    // right pair.
    Isti = true;
    fakerez1 = plusMinus(random(), Rezultat, k1);
    fakerez2 = plusMinus(random(), Rezultat, k2);
    // The first wrong addend may be 0 but stays below the wrong sum, so the second is at least 1:
    // a wrong sum of 10 may give 0 + 10 or 9 + 1.
    fake1 = random().range(0, fakerez1);
    fake2 = fakerez1 - fake1;
    fake3 = random().range(0, fakerez2);
    fake4 = fakerez2 - fake3;
}

void UporedjivanjeSabiranje::GenerishiDrugiTacanZbir() {
    TreciSabirak = random().range(1, Rezultat);
    CetvrtiSabirak = Rezultat - TreciSabirak;
    // Both pairs have the same sum, so one shared addend means the same pair, perhaps swapped. For
    // a shown 2 + 7, both 2 + 7 and 7 + 2 are refused, while 4 + 5 passes.
    Isti = TreciSabirak == PrviSabirak || CetvrtiSabirak == PrviSabirak ||
           TreciSabirak == DrugiSabirak || CetvrtiSabirak == DrugiSabirak;
}

void UporedjivanjeSabiranje::PosaljiRezultat() {
    equations::sendEquationResult(world(), equations::joined(TreciSabirak, " + ", CetvrtiSabirak),
                                  equations::joined(fake1, " + ", fake2),
                                  equations::joined(fake3, " + ", fake4),
                                  equations::joined(PrviSabirak, " + ", DrugiSabirak));
}

bool UporedjivanjeSabiranje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
