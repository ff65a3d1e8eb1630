/*
 * Makes one decimal addition and two wrong answers for the given tier and sends them as text. One
 * of three draws fills the shared fields, which are then rounded to two decimals and sent. The
 * order of the addends is settled by a coin only at the sending.
 */
#include "equations/DecimalniSabiranje.hpp"

#include <cmath>

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

namespace {
float frac(float x) {
    return x - std::trunc(x);
}
float tenths(int n) {
    return static_cast<float>(n) / 10.0f;
}
float hundredths(int n) {
    return static_cast<float>(n) / 100.0f;
}
}  // namespace

void DecimalniSabiranje::GenerishiDecimalniSabiranje(int tezina) {
    switch (equations::decimalTier(tezina)) {
        case 0:
            easy();
            break;
        case 1:
            normal();
            break;
        default:
            hard();
            break;
    }
    Lazni1 = roundTwoDecimals(Lazni1);
    Lazni2 = roundTwoDecimals(Lazni2);
    PrviSabirak = roundTwoDecimals(PrviSabirak);
    DrugiSabirak = roundTwoDecimals(DrugiSabirak);
    Rezultat = roundTwoDecimals(Rezultat);
    PosaljiRezultat();
}

void DecimalniSabiranje::easy() {
    PrviSabirak = static_cast<float>(random().range(1, 10));
    DrugiSabirak = tenths(random().range(1, 10));
    Rezultat = PrviSabirak + DrugiSabirak;
    Lazni1 = roundTwoDecimals(plusMinus(random(), Rezultat, 0.1f));
    // The whole addend also added as tenths: 3 + 0.4 gives 3.7.
    float candidate = PrviSabirak + (DrugiSabirak + PrviSabirak / 10.0f);
    // Both sides are rounded so that equal values compare equal. 1 + 0.4 makes the candidate 1.5;
    // if the first wrong answer is also 1.5, this one moves on to 1.6.
    if (roundTwoDecimals(candidate) == Lazni1) candidate += 0.1f;
    Lazni2 = roundTwoDecimals(candidate);
}

void DecimalniSabiranje::normal() {
    int a = random().range(1, 100);
    PrviSabirak = tenths(a);
    // The bound keeps the sum at 10 or less: after 3.0 the second addend is at most 7.0.
    DrugiSabirak = tenths(random().range(1, 100 - a));  // 1 when a is 99
    Rezultat = PrviSabirak + DrugiSabirak;
    // A forgotten or an invented carry out of the tenths.
    Lazni1 = frac(PrviSabirak) + frac(DrugiSabirak) < 1.0f ? Rezultat + 1.0f : Rezultat - 1.0f;
    movedFromRightOrWrong(0.2f);
}

void DecimalniSabiranje::hard() {
    PrviSabirak = hundredths(random().range(1, 1000));
    DrugiSabirak = hundredths(random().range(1, 1000));
    Rezultat = PrviSabirak + DrugiSabirak;
    // 2.75 + 4.50 carries, as 0.75 and 0.50 make 1.25, so 7.25 gets the wrong answer 6.25 and a
    // second one 0.2 beside either. Without a carry the offsets 0.1 and 0.2 keep the three answers
    // apart.
    if (frac(PrviSabirak) + frac(DrugiSabirak) < 1.0f) {
        Lazni1 = plusMinus(random(), Rezultat, 0.1f);
        Lazni2 = plusMinus(random(), Rezultat, 0.2f);
    } else {
        Lazni1 = Rezultat - 1.0f;
        movedFromRightOrWrong(0.2f);
    }
}

void DecimalniSabiranje::movedFromRightOrWrong(float step) {
    bool e = RandomJe();
    bool f = RandomJe();
    float b = e ? Rezultat : Lazni1;
    Lazni2 = f ? b + step : b - step;
}

void DecimalniSabiranje::PosaljiRezultat() {
    std::string text = RandomJe() ? decimalText(PrviSabirak) + " + " + decimalText(DrugiSabirak)
                                  : decimalText(DrugiSabirak) + " + " + decimalText(PrviSabirak);
    equations::sendEquationResult(world(), decimalText(Rezultat), decimalText(Lazni1),
                                  decimalText(Lazni2), std::move(text));
}

bool DecimalniSabiranje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
