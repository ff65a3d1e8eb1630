/*
 * Shows one product and asks for another pair of factors with the same product. Each level step
 * draws Cinilac2 and MnozisSa and picks Cinilac3, and the shared completion derives everything
 * else from these three, so they must be set before it runs. Sending comes last and only formats
 * the stored factors.
 */
#include "equations/UporedjivanjeMnozenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

void UporedjivanjeMnozenje::GenerishiMnozenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &UporedjivanjeMnozenje::MnozenjeNivo1,
                            &UporedjivanjeMnozenje::MnozenjeNivo2,
                            &UporedjivanjeMnozenje::MnozenjeNivo3);
    PosaljiRezultat();
}

void UporedjivanjeMnozenje::MnozenjeNivo1() {
    Cinilac2 = equations::specialFactor(random());
    MnozisSa = random().range(1, 3);
    Cinilac3 = MnozisSa == 1 ? 2 : 4;
    complete();
}

void UporedjivanjeMnozenje::MnozenjeNivo2() {
    Cinilac2 = random().range(4, 9);
    MnozisSa = random().range(1, 3);
    Cinilac3 = MnozisSa == 1 ? 2 : 4;
    complete();
}

void UporedjivanjeMnozenje::MnozenjeNivo3() {
    Cinilac2 = random().range(4, 15);
    MnozisSa = random().range(1, 6);
    // 2, 4, 4, 8, 4 for MnozisSa 1 to 5: each divides 4 x MnozisSa.
    switch (MnozisSa) {
        case 1:
            Cinilac3 = 2;
            break;
        case 4:
            Cinilac3 = 8;
            break;
        default:
            Cinilac3 = 4;
            break;
    }
    complete();
}

void UporedjivanjeMnozenje::complete() {
    // With MnozisSa 2, Cinilac2 5 and Cinilac3 4, the shown 8 x 5 = 40 becomes 4 x 10, and the
    // wrong pairs are 4 x 11 = 44 and 2 x 21 = 42. Cinilac3 must be even and divide Cinilac1, or
    // the integer divisions would lose a remainder.
    Cinilac1 = 4 * MnozisSa;
    Rezultat = Cinilac1 * Cinilac2;
    Cinilac4 = Rezultat / Cinilac3;
    // Wrong pairs whose products miss by 2 x MnozisSa and by Cinilac3 / 2.
    fake1 = 2 * MnozisSa;
    fake2 = 2 * Cinilac2 + 1;
    fake3 = Cinilac3 / 2;
    fake4 = 2 * Cinilac4 + 1;
}

void UporedjivanjeMnozenje::PosaljiRezultat() {
    auto pair = [this](int a, int b) {
        return RandomJe() ? equations::joined(a, " x ", b) : equations::joined(b, " x ", a);
    };
    // Named locals fix the order of the coin flips; the evaluation order of call arguments is not
    // fixed by the language.
    std::string wrong1 = pair(fake1, fake2);
    std::string wrong2 = pair(fake3, fake4);
    equations::sendEquationResult(world(), equations::joined(Cinilac3, " x ", Cinilac4),
                                  std::move(wrong1), std::move(wrong2),
                                  equations::joined(Cinilac1, " x ", Cinilac2));
}

bool UporedjivanjeMnozenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
