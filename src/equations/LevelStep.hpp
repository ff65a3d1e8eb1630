#pragma once
#include "equations/SharedDraws.hpp"

namespace zb::equations {

// Runs level step 1 to 4 of a generator (3 at most when `fourth` is null).
template <class Generator>
void runLevelStep(int step, Generator& g, void (Generator::*first)(), void (Generator::*second)(),
                  void (Generator::*third)(), void (Generator::*fourth)() = nullptr) {
    if (step == 1)
        (g.*first)();
    else if (step == 2)
        (g.*second)();
    else if (step == 3 || !fourth)
        (g.*third)();
    else
        (g.*fourth)();
}

// Draws a subtraction step into a generator with `Umanjenik`, `Umanjilac`, `Rezultat`,
// `Lazni1` and `Lazni2`.
template <class Generator>
void takeSubtraction(Generator& g, Random& random, int step) {
    SubtractionDraw s = drawSubtraction(random, step);
    g.Umanjenik = s.minuend;
    g.Umanjilac = s.subtrahend;
    g.Rezultat = s.difference;
    g.Lazni1 = s.wrong1;
    g.Lazni2 = s.wrong2;
}

// Draws the factors of a multiplication step into a generator with `Cinilac1`, `Cinilac2`
// and `Rezultat`, then runs its wrong-answer rule for the factors drawn.
template <class Generator>
void takeFactors(Generator& g, Random& random, int step) {
    Factors f = drawFactors(random, step);
    g.Rezultat = f.a * f.b;
    FactorRule rule = chooseFactorRule(step, f.a, f.b);
    g.Cinilac1 = f.a;
    g.Cinilac2 = f.b;
    switch (rule) {
        case FactorRule::Ten:
            g.GenerishiLazni10();
            break;
        case FactorRule::Five:
            g.GenerishiLazni5();
            break;
        case FactorRule::Two:
            g.GenerishiLazni2();
            break;
        case FactorRule::General:
            g.GenerishiLazni();
            break;
    }
}

}  // namespace zb::equations
