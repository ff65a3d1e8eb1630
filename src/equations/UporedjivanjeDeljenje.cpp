#include "equations/UporedjivanjeDeljenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void UporedjivanjeDeljenje::GenerishiDeljenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &UporedjivanjeDeljenje::DeljenjeNivo1,
                            &UporedjivanjeDeljenje::DeljenjeNivo2,
                            &UporedjivanjeDeljenje::DeljenjeNivo3);
    PosaljiRezultat();
}

void UporedjivanjeDeljenje::DeljenjeNivo1() {
    take(1);
}
void UporedjivanjeDeljenje::DeljenjeNivo2() {
    take(2);
}
void UporedjivanjeDeljenje::DeljenjeNivo3() {
    take(3);
}

void UporedjivanjeDeljenje::take(int step) {
    equations::DivisionDraw d = equations::drawDivision(random(), step);
    Delilac = d.divisor;
    Rezultat = d.quotient;
    Deljenik = Rezultat * Delilac;

    // Every step offers at least three divisors, and only the right one's is refused.
    while (Isti) NadjiDelilac(step - 1);
    Isti = true;
    Deljenik2 = Rezultat * Delilac2;

    fake1 = Deljenik;
    if (RandomJe()) {
        fake2 = Delilac + 2;
    } else if (Delilac == 1) {
        fake2 = 3;
    } else if (Delilac == 2) {
        fake2 = 1;  // two below would be 0; 1 keeps the divisor positive and not the right one
    } else {
        fake2 = Delilac - 2;
    }

    fake3 = plusMinus(random(), Deljenik, Delilac);
    if (RandomJe())
        fake4 = Delilac;
    else
        fake4 = Delilac + 2 == fake2 ? Delilac + 1 : Delilac + 2;
    // The next multiple over D + 1 (when D equals the quotient) or over D + 2 (when D is twice
    // the quotient) divides to the right quotient; a wrong answer must not.
    if (fake3 == Rezultat * fake4) fake4 = Delilac;
}

void UporedjivanjeDeljenje::NadjiDelilac(int tezina) {
    int u = 0;
    switch (tezina) {
        case 0:
            u = 7;
            break;
        case 1:
            u = 10;
            break;
        case 2:
            u = 23;
            break;
        default:
            break;
    }
    if (u > 0) Delilac2 = random().range(3, u);
    Isti = Delilac2 == Delilac;
}

void UporedjivanjeDeljenje::PosaljiRezultat() {
    equations::sendEquationResult(world(), equations::joined(Deljenik, " ÷ ", Delilac),
                                  equations::joined(fake1, " ÷ ", fake2),
                                  equations::joined(fake3, " ÷ ", fake4),
                                  equations::joined(Deljenik2, " ÷ ", Delilac2));
}

bool UporedjivanjeDeljenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
