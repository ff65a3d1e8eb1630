/*
 * Supplies the number draws that the equation generators share. One group of functions maps a
 * difficulty option to a step, another draws operands for that step, and a third picks wrong
 * answers or the rule for making them. Nothing is kept between calls except the state of the
 * Random passed in, so reordering draws changes the questions a given random sequence produces.
 */
#include "equations/SharedDraws.hpp"

#include "engine/Random.hpp"
#include "equations/EquationResult.hpp"

namespace zb::equations {

// Options 0, 1 and 2 give steps 1, 2 and 3; other values, negative ones included, give 4.
int additionStep(int option) {
    return option >= 0 && option <= 2 ? option + 1 : 4;
}

int multiplicationStep(int option) {
    return option >= 0 && option <= 2 ? option + 1 : 3;
}

int specialFactor(Random& random) {
    bool c = coinFlip(random);
    bool d = coinFlip(random);
    if (c) return d ? 1 : 2;
    return d ? 5 : 10;
}

SubtractionDraw drawSubtraction(Random& random, int step) {
    SubtractionDraw s;
    int k1 = 1, k2 = 2;
    switch (step) {
        case 1:
            s.minuend = random.range(4, 11);
            s.subtrahend = random.range(2, s.minuend - 1);
            s.difference = s.minuend - s.subtrahend;
            break;
        case 2:
            s.minuend = random.range(11, 20);
            s.subtrahend = random.range(2, s.minuend);
            s.difference = s.minuend - s.subtrahend;
            break;
        case 3:
            // Bounds cross for a subtrahend of 78 or 79; the draw then gives 21.
            s.subtrahend = random.range(10, 80);
            // Starting at 21 keeps the wrong answers positive, as the largest shift is 20. Adding
            // afterwards gives the minuend: 35 and 27 make 62.
            s.difference = random.range(21, 98 - s.subtrahend);
            s.minuend = s.difference + s.subtrahend;
            k1 = 10;
            k2 = 20;
            break;
        default:
            s.subtrahend = random.range(115, 870);
            s.difference = random.range(115, 990 - s.subtrahend);
            s.minuend = s.difference + s.subtrahend;
            k1 = 10;
            k2 = 20;
            break;
    }
    s.wrong1 = plusMinus(random, s.difference, k1);
    s.wrong2 = plusMinus(random, s.difference, k2);
    return s;
}

// For sums from 1 to 10 both wrong answers stay within 0 to 10. A sum of 10 gives 9 and 8, and a
// sum of 1 gives 0 or 2, and 3.
WrongPair wrongSumsUpToTen(Random& random, int sum) {
    WrongPair w;
    bool c = coinFlip(random);
    w.wrong1 = sum < 10 && c ? sum + 1 : sum - 1;
    c = coinFlip(random);
    if (c)
        w.wrong2 = sum < 9 ? sum + 2 : sum - 2;
    else
        w.wrong2 = sum < 2 ? sum + 2 : sum - 2;
    return w;
}

// Near the top only the lower side is left: 19 gives 18 and 17, while 18 gives 19 or 17, and 16.
WrongPair wrongSumsUpToTwenty(Random& random, int sum) {
    WrongPair w;
    bool c = coinFlip(random);
    w.wrong1 = sum < 19 && c ? sum + 1 : sum - 1;
    c = coinFlip(random);
    w.wrong2 = sum < 18 && c ? sum + 2 : sum - 2;
    return w;
}

Factors drawFactors(Random& random, int step) {
    Factors f;
    switch (step) {
        case 1:
            f.b = specialFactor(random);
            f.a = random.range(4, 9);
            break;
        case 2:
            f.a = random.range(4, 11);
            f.b = random.range(4, 9);
            break;
        default:
            f.a = random.range(4, 26);
            f.b = random.range(4, 26);
            break;
    }
    return f;
}

namespace {
bool special(int n) {
    return n == 2 || n == 5 || n == 10;
}

FactorRule ruleFor(int b) {
    switch (b) {
        case 10:
            return FactorRule::Ten;
        case 5:
            return FactorRule::Five;
        case 2:
            return FactorRule::Two;
        default:
            return FactorRule::General;
    }
}
}  // namespace

FactorRule chooseFactorRule(int step, int& a, int& b) {
    // Moves a factor of 2, 5 or 10 into b, where ruleFor looks: 10 and 7 become 7 and 10. Step 1
    // is exempt because its b is already the special factor and may be 1; swapping 5 and 1 would
    // leave a as 1. The references let the caller see the swap, so it must store the factors
    // afterwards.
    if (step != 1 && !special(b) && special(a)) {
        int t = a;
        a = b;
        b = t;
    }
    return ruleFor(b);
}

DivisionDraw drawDivision(Random& random, int step) {
    DivisionDraw d;
    switch (step) {
        case 1:
            d.divisor = specialFactor(random);
            d.quotient = random.range(4, 9);
            break;
        case 2:
            d.divisor = random.range(4, 9);
            d.quotient = random.range(4, 9);
            break;
        default:
            d.divisor = random.range(9, 26);
            d.quotient = random.range(9, 26);
            break;
    }
    return d;
}

// Clamps to 0 to 2, so negative values go to the lowest tier, unlike in the step functions above.
int decimalTier(int tezina) {
    return tezina < 0 ? 0 : (tezina > 2 ? 2 : tezina);
}

}  // namespace zb::equations
