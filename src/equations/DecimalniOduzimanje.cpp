/*
 * Makes one decimal subtraction and two wrong answers for the given tier and sends them off as
 * text. The draw for the tier fills the five fields, and PosaljiRezultat then rounds and sends
 * what it finds there, so it has to run second. The subtrahend's upper bound depends on the
 * minuend drawn before it.
 */
#include "equations/DecimalniOduzimanje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void DecimalniOduzimanje::GenerishiOduzimanje(int tezina) {
    OduzimanjeNivo1(tezina);
    PosaljiRezultat();
}

void DecimalniOduzimanje::OduzimanjeNivo1(int tezina) {
    switch (equations::decimalTier(tezina)) {
        case 0: {
            int m = random().range(4, 11);
            Umanjenik = static_cast<float>(m);
            // With a minuend of 4 the bounds are 6 and 29, so the subtrahend stays below 3 and the
            // result above 1. The wrong answer one lower is then still positive.
            Umanjilac = static_cast<float>(random().range(6, 10 * m - 11)) / 10.0f;
            Rezultat = Umanjenik - Umanjilac;
            Lazni1 = plusMinus(random(), Rezultat, 0.1f);
            Lazni2 = plusMinus(random(), Rezultat, 1.0f);
            break;
        }
        case 1: {
            Umanjenik = static_cast<float>(random().range(11, 100)) / 10.0f;
            // Crossed bounds (6, -1) below a minuend of 2; the draw then gives 6.
            int whole = static_cast<int>(Umanjenik);
            Umanjilac = static_cast<float>(random().range(6, 10 * whole - 11)) / 10.0f;
            Rezultat = Umanjenik - Umanjilac;
            Lazni1 = Rezultat + 1.0f;
            bool e = RandomJe();
            bool f = RandomJe();
            float b = e ? Rezultat : Lazni1;
            // The second wrong answer lies 0.2 beside the right one or beside the first wrong one:
            // for 4.2 and 5.2 it is 4.4, 4.0, 5.4 or 5.0, so it meets neither.
            Lazni2 = f ? b + 0.2f : b - 0.2f;
            break;
        }
        default: {
            Umanjenik = static_cast<float>(random().range(98, 1000)) / 100.0f;
            // Crossed bounds (60, -11) for 0.98 and 0.99; the draw then gives 60.
            int whole = static_cast<int>(Umanjenik);
            Umanjilac = static_cast<float>(random().range(60, 100 * whole - 11)) / 100.0f;
            Rezultat = Umanjenik - Umanjilac;
            Lazni1 = plusMinus(random(), Rezultat, 0.1f);
            Lazni2 = plusMinus(random(), Rezultat, 0.2f);
            break;
        }
    }
}

void DecimalniOduzimanje::PosaljiRezultat() {
    Lazni1 = roundTwoDecimals(Lazni1);
    Lazni2 = roundTwoDecimals(Lazni2);
    Umanjenik = roundTwoDecimals(Umanjenik);
    Umanjilac = roundTwoDecimals(Umanjilac);
    Rezultat = roundTwoDecimals(Rezultat);
    equations::sendEquationResult(world(), decimalText(Rezultat), decimalText(Lazni1),
                                  decimalText(Lazni2),
                                  decimalText(Umanjenik) + " - " + decimalText(Umanjilac));
}

bool DecimalniOduzimanje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
