/*
 * Draws two addends and their sum, then offers the pair beside two wrong pairs as answers to that
 * sum. The two low levels pick the sum first and split it, the two high ones pick the addends and
 * add them. All four finish in wrongPairs(), and PosaljiRezultat() then formats the fields.
 */
#include "equations/InverznoSabiranje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

namespace {
constexpr const char* kPlus = " + ";
}

void InverznoSabiranje::GenerishiSabiranje(int opcija) {
    equations::runLevelStep(equations::additionStep(opcija), *this,
                            &InverznoSabiranje::SabiranjeNivo1, &InverznoSabiranje::SabiranjeNivo2,
                            &InverznoSabiranje::SabiranjeNivo3, &InverznoSabiranje::SabiranjeNivo4);
    PosaljiRezultat();
}

void InverznoSabiranje::SabiranjeNivo1() {
    Rezultat = random().range(4, 11);
    PrviSabirak = random().range(2, Rezultat - 1);
    DrugiSabirak = Rezultat - PrviSabirak;
    wrongPairs(1, 2);
}

void InverznoSabiranje::SabiranjeNivo2() {
    Rezultat = random().range(11, 20);
    PrviSabirak = random().range(2, Rezultat);
    DrugiSabirak = Rezultat - PrviSabirak;
    wrongPairs(1, 2);
}

void InverznoSabiranje::SabiranjeNivo3() {
    PrviSabirak = random().range(15, 80);
    // The bound caps the sum at 98 and still leaves a range when the first addend is 80, since 98
    // - 80 = 18 is above 15.
    DrugiSabirak = random().range(15, 98 - PrviSabirak);
    Rezultat = PrviSabirak + DrugiSabirak;
    wrongPairs(10, 20);
}

void InverznoSabiranje::SabiranjeNivo4() {
    PrviSabirak = random().range(115, 870);
    DrugiSabirak = random().range(115, 990 - PrviSabirak);
    Rezultat = PrviSabirak + DrugiSabirak;
    wrongPairs(10, 20);
}

// k1 and k2 must differ and be non-zero: the wrong sums are off by these amounts, so equal ones
// could give the same sum twice. For 40 + 25 with 10 and 20, keeping 40 first and 25 second gives
// 40 with 15 or 35, and 25 with 20 or 60.
void InverznoSabiranje::wrongPairs(int k1, int k2) {
    // Each wrong pair keeps one true addend and moves the other, so its sum is never right.
    int b = 0;
    if (RandomJe()) {
        Lazni1 = PrviSabirak;
        b = DrugiSabirak;
    } else {
        Lazni1 = DrugiSabirak;
        b = PrviSabirak;
    }
    Lazni11 = plusMinus(random(), b, k1);
    if (RandomJe()) {
        Lazni2 = PrviSabirak;
        b = DrugiSabirak;
    } else {
        Lazni2 = DrugiSabirak;
        b = PrviSabirak;
    }
    Lazni22 = plusMinus(random(), b, k2);
}

void InverznoSabiranje::PosaljiRezultat() {
    auto pair = [this](int a, int b) {
        return RandomJe() ? equations::joined(a, kPlus, b) : equations::joined(b, kPlus, a);
    };
    // Separate locals settle the order in which the flips are drawn, which argument evaluation
    // would not.
    std::string right = pair(PrviSabirak, DrugiSabirak);
    std::string wrong1 = pair(Lazni1, Lazni11);
    std::string wrong2 = pair(Lazni2, Lazni22);
    equations::sendEquationResult(world(), std::move(right), std::move(wrong1), std::move(wrong2),
                                  integerText(Rezultat));
}

bool InverznoSabiranje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
