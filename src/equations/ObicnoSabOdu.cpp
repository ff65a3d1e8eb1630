/*
 * Builds a question with two addends and a number taken away. The level method draws the three
 * numbers, computes the result and sets two wrong answers, and PosaljiRezultat() then sends them
 * with the text. At each level the third number is drawn up to the sum of the first two, which
 * keeps the result from going below zero.
 */
#include "equations/ObicnoSabOdu.hpp"

#include <algorithm>

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void ObicnoSabOdu::GenerishiSabiranje(int opcijaSabiranja, int opcijaOduzimanja) {
    // The mixed question is as hard as the easier of its two operations.
    switch (equations::additionStep(std::min(opcijaSabiranja, opcijaOduzimanja))) {
        case 1:
            SabiranjeNivo1();
            break;
        case 2:
            SabiranjeNivo2();
            break;
        case 3:
            SabiranjeNivo3();
            break;
        // Steps other than 1 to 3 end up at level 4.
        default:
            SabiranjeNivo4();
            break;
    }
    PosaljiRezultat();
}

void ObicnoSabOdu::SabiranjeNivo1() {
    PrviSabirak = random().range(4, 8);
    DrugiSabirak = random().range(2, 11 - PrviSabirak);
    TreciStoOduzima = random().range(2, PrviSabirak + DrugiSabirak);
    Rezultat = PrviSabirak + DrugiSabirak - TreciStoOduzima;
    equations::WrongPair w = equations::wrongSumsUpToTen(random(), Rezultat);
    Lazni1 = w.wrong1;
    Lazni2 = w.wrong2;
}

void ObicnoSabOdu::SabiranjeNivo2() {
    PrviSabirak = random().range(6, 15);
    DrugiSabirak = random().range(2, 21 - PrviSabirak);
    TreciStoOduzima = random().range(2, PrviSabirak + DrugiSabirak);
    Rezultat = PrviSabirak + DrugiSabirak - TreciStoOduzima;
    equations::WrongPair w = equations::wrongSumsUpToTwenty(random(), Rezultat);
    Lazni1 = w.wrong1;
    Lazni2 = w.wrong2;
}

void ObicnoSabOdu::SabiranjeNivo3() {
    PrviSabirak = random().range(11, 80);
    DrugiSabirak = random().range(11, 101 - PrviSabirak);
    TreciStoOduzima = random().range(10, PrviSabirak + DrugiSabirak);
    Rezultat = PrviSabirak + DrugiSabirak - TreciStoOduzima;
    bool c = RandomJe();
    // From 90 up the move goes down whatever the flip says, so this answer stays below 100.
    Lazni1 = Rezultat < 90 && c ? Rezultat + 10 : Rezultat - 10;
    c = RandomJe();
    // True when the units still pass 9 after the subtraction, as in 38 + 27 - 14 = 51 with 8 + 7 -
    // 4 = 11. Lazni2 then moves 2 up or down from 51 or from Lazni1; otherwise, as with 34 + 25 -
    // 13, it goes 2 down.
    if (PrviSabirak % 10 + DrugiSabirak % 10 - TreciStoOduzima % 10 > 9) {
        bool e = RandomJe();
        int b = c ? Rezultat : Lazni1;
        Lazni2 = e ? b + 2 : b - 2;
    } else {
        Lazni2 = c ? Rezultat - 2 : Lazni1 - 2;
    }
}

void ObicnoSabOdu::SabiranjeNivo4() {
    PrviSabirak = random().range(121, 656);
    DrugiSabirak = random().range(121, 1001 - PrviSabirak);
    TreciStoOduzima = random().range(101, PrviSabirak + DrugiSabirak);
    Rezultat = PrviSabirak + DrugiSabirak - TreciStoOduzima;
    // Looks at the last two digits: 170 + 280 - 130 gives 70 + 80 - 30 = 120, so the result 320
    // moves by 100 to 220 or 420. Without that carry the move is 10. Neither can meet the move of
    // 20 used for Lazni2.
    bool hundredsCarry = PrviSabirak % 100 + DrugiSabirak % 100 - TreciStoOduzima % 100 >= 100;
    Lazni1 = plusMinus(random(), Rezultat, hundredsCarry ? 100 : 10);
    Lazni2 = plusMinus(random(), Rezultat, 20);
}

void ObicnoSabOdu::PosaljiRezultat() {
    // The second addend comes first.
    std::string text = integerText(DrugiSabirak) + " + " + integerText(PrviSabirak) + " - " +
                       integerText(TreciStoOduzima);
    equations::sendEquationResult(world(), integerText(Rezultat), integerText(Lazni1),
                                  integerText(Lazni2), std::move(text));
}

bool ObicnoSabOdu::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
