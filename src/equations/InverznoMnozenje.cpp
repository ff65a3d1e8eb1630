/*
 * Draws two factors, makes two wrong pairs and sends the three as answers to the shown product.
 * One pass runs from the menu option to a level step, where take() fills the fields, and ends in
 * PosaljiRezultat(), which turns them into text.
 */
#include "equations/InverznoMnozenje.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"
#include "equations/LevelStep.hpp"
#include "equations/SharedDraws.hpp"

namespace zb {

using equations::plusMinus;

void InverznoMnozenje::GenerishiMnozenje(int opcija) {
    equations::runLevelStep(equations::multiplicationStep(opcija),
                            *this, &InverznoMnozenje::MnozenjeNivo1,
                            &InverznoMnozenje::MnozenjeNivo2, &InverznoMnozenje::MnozenjeNivo3);
    PosaljiRezultat();
}

void InverznoMnozenje::MnozenjeNivo1() {
    take(1);
}
void InverznoMnozenje::MnozenjeNivo2() {
    take(2);
}
void InverznoMnozenje::MnozenjeNivo3() {
    take(3);
}

void InverznoMnozenje::take(int step) {
    equations::Factors f = equations::drawFactors(random(), step);  // no swap here
    Cinilac1 = f.a;
    Cinilac2 = f.b;
    Rezultat = Cinilac1 * Cinilac2;
    // Lazni1 is shown with Lazni11 and Lazni2 with Lazni22. For 7 and 5 the pairs are 7 with 4 or
    // 6, and 5 with 6 or 8.
    Lazni1 = Cinilac1;
    Lazni11 = plusMinus(random(), Cinilac2, 1);
    Lazni2 = Cinilac2;
    Lazni22 = plusMinus(random(), Cinilac1, 1);
}

void InverznoMnozenje::PosaljiRezultat() {
    auto pair = [this](int a, int b) {
        return RandomJe() ? equations::joined(a, " x ", b) : equations::joined(b, " x ", a);
    };
    // Named locals fix the order of the coin flips; as call arguments they would be evaluated in
    // an unspecified order.
    std::string wrong1 = pair(Lazni1, Lazni11);
    std::string wrong2 = pair(Lazni2, Lazni22);
    equations::sendEquationResult(world(), equations::joined(Cinilac1, " x ", Cinilac2),
                                  std::move(wrong1), std::move(wrong2), integerText(Rezultat));
}

bool InverznoMnozenje::RandomJe() {
    return equations::coinFlip(random());
}

}  // namespace zb
