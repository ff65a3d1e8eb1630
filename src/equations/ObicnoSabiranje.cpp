/*
 * Makes one addition question with its sum and two wrong sums. The option picks a level step,
 * which leaves the numbers in the members, and the send step then reads them, so a step must have
 * run first. The upper bound given to a draw is excluded, so the steps cover sums 1 to 10, 11 to
 * 19, 30 to 97 and 230 to 989.
 */
#include "equations/ObicnoSabiranje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void ObicnoSabiranje::GenerishiSabiranje(int opcija) {
    equations::runLevelStep(equations::additionStep(opcija), *this,
                            &ObicnoSabiranje::SabiranjeNivo1, &ObicnoSabiranje::SabiranjeNivo2,
                            &ObicnoSabiranje::SabiranjeNivo3, &ObicnoSabiranje::SabiranjeNivo4);
    PosaljiRezultat();
}

void ObicnoSabiranje::SabiranjeNivo1() {
    Rezultat = random().range(1, 11);
    PrviSabirak = random().range(1, Rezultat);  // 1 when the sum is 1: "1 + 0"
    DrugiSabirak = Rezultat - PrviSabirak;
    // Both coins are drawn whatever the sum; near the ends they move inwards.
    equations::WrongPair w = equations::wrongSumsUpToTen(random(), Rezultat);
    Lazni1 = w.wrong1;
    Lazni2 = w.wrong2;
}

void ObicnoSabiranje::SabiranjeNivo2() {
    Rezultat = random().range(11, 20);
    PrviSabirak = random().range(1, Rezultat);
    DrugiSabirak = Rezultat - PrviSabirak;
    equations::WrongPair w = equations::wrongSumsUpToTwenty(random(), Rezultat);
    Lazni1 = w.wrong1;
    Lazni2 = w.wrong2;
}

void ObicnoSabiranje::SabiranjeNivo3() {
    PrviSabirak = random().range(15, 80);
    DrugiSabirak = random().range(15, 98 - PrviSabirak);
    Rezultat = PrviSabirak + DrugiSabirak;
    bool c = RandomJe();
    // From 90 up the wrong sum can only go down, so it stays below 100: 89 may become 99, but 93
    // becomes 83.
    Lazni1 = Rezultat < 90 && c ? Rezultat + 10 : Rezultat - 10;
    c = RandomJe();
    if (PrviSabirak % 10 + DrugiSabirak % 10 > 9) {
        // With a units carry the wrong answer may lie two away from either the sum or Lazni1.
        bool e = RandomJe();
        // For 28 + 35 = 63 the units give 13, a carry. If Lazni1 is 53, the base is 63 or 53 and
        // Lazni2 is one of 65, 61, 55 and 51.
        int b = c ? Rezultat : Lazni1;
        Lazni2 = e ? b + 2 : b - 2;
    } else {
        Lazni2 = c ? Rezultat - 2 : Lazni1 - 2;
    }
}

void ObicnoSabiranje::SabiranjeNivo4() {
    PrviSabirak = random().range(115, 870);
    DrugiSabirak = random().range(115, 990 - PrviSabirak);
    Rezultat = PrviSabirak + DrugiSabirak;
    // 170 + 150 carries, since 70 + 50 is 120, so Lazni1 misses 320 by 100, as if the carry were
    // miscounted. Lazni2 always moves by 20, so the two cannot meet.
    bool hundredsCarry = PrviSabirak % 100 + DrugiSabirak % 100 >= 100;
    Lazni1 = plusMinus(random(), Rezultat, hundredsCarry ? 100 : 10);
    Lazni2 = plusMinus(random(), Rezultat, 20);
}

void ObicnoSabiranje::PosaljiRezultat() {
    std::string text = RandomJe() ? equations::joined(PrviSabirak, " + ", DrugiSabirak)
                                  : equations::joined(DrugiSabirak, " + ", PrviSabirak);
    equations::sendEquationResult(world(), integerText(Rezultat), integerText(Lazni1),
                                  integerText(Lazni2), std::move(text));
}

bool ObicnoSabiranje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
