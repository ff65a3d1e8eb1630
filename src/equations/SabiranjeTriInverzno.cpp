#include "equations/SabiranjeTriInverzno.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

// Makes a question with three addends in which the third is hidden and asked for. The steps for
// small numbers draw the total first and subtract to get the hidden addend, while the other two
// draw the addends and sum them. Wrong answers are therefore built around TreciSabirak and not
// around Rezultat. The send step reads what the chosen step stored, so it must run last.
void SabiranjeTriInverzno::GenerishiSabiranje(int opcija) {
    equations::runLevelStep(
        equations::additionStep(opcija), *this,
        &SabiranjeTriInverzno::SabiranjeNivo1, &SabiranjeTriInverzno::SabiranjeNivo2,
        &SabiranjeTriInverzno::SabiranjeNivo3, &SabiranjeTriInverzno::SabiranjeNivo4);
    PosaljiRezultat();
}

void SabiranjeTriInverzno::SabiranjeNivo1() {
    Rezultat = random().range(8, 11);
    PrviSabirak = random().range(1, 4);
    // The first two addends reach at most 5 and the total is at least 8, so the hidden one is at
    // least 3 and a wrong answer two below it is still at least 1.
    DrugiSabirak = random().range(1, 6 - PrviSabirak);
    TreciSabirak = Rezultat - PrviSabirak - DrugiSabirak;
    Lazni1 = plusMinus(random(), TreciSabirak, 1);
    Lazni2 = plusMinus(random(), TreciSabirak, 2);
}

void SabiranjeTriInverzno::SabiranjeNivo2() {
    Rezultat = random().range(11, 20);
    PrviSabirak = random().range(2, 6);
    // Here the first two reach at most 9 against a total of at least 11. The hidden addend is at
    // least 2, so the lowest wrong answer is 0.
    DrugiSabirak = random().range(1, 10 - PrviSabirak);
    TreciSabirak = Rezultat - PrviSabirak - DrugiSabirak;
    Lazni1 = plusMinus(random(), TreciSabirak, 1);
    Lazni2 = plusMinus(random(), TreciSabirak, 2);
}

void SabiranjeTriInverzno::SabiranjeNivo3() {
    PrviSabirak = random().range(15, 60);
    DrugiSabirak = random().range(15, 80 - PrviSabirak);
    // Bounds cross when the first two add up to 76..79; the draw then gives 15.
    TreciSabirak = random().range(15, 90 - PrviSabirak - DrugiSabirak);
    Rezultat = PrviSabirak + DrugiSabirak + TreciSabirak;
    Lazni1 = plusMinus(random(), TreciSabirak, 10);
    Lazni2 = plusMinus(random(), TreciSabirak, 20);
}

void SabiranjeTriInverzno::SabiranjeNivo4() {
    PrviSabirak = random().range(102, 500);
    DrugiSabirak = random().range(102, 700 - PrviSabirak);
    // The first two addends reach at most 699, which leaves an upper bound of at least 201. These
    // bounds never cross, and the total stays at or below 899.
    TreciSabirak = random().range(15, 900 - PrviSabirak - DrugiSabirak);
    Rezultat = PrviSabirak + DrugiSabirak + TreciSabirak;
    Lazni1 = plusMinus(random(), TreciSabirak, 10);
    Lazni2 = plusMinus(random(), TreciSabirak, 20);
}

void SabiranjeTriInverzno::PosaljiRezultat() {
    const std::string p = integerText(PrviSabirak);
    const std::string d = integerText(DrugiSabirak);
    const std::string r = integerText(Rezultat);
    std::string text =
        RandomJe() ? p + " + ? + " + d + " =" + r : "? + " + p + " + " + d + " =" + r;
    equations::sendEquationResult(world(), integerText(TreciSabirak), integerText(Lazni1),
                                  integerText(Lazni2), std::move(text));
}

bool SabiranjeTriInverzno::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
