#pragma once

namespace zb {

class Random;

// Draws that several generator classes make the same way.
namespace equations {

// The level step of an integer addition or subtraction option: 0, 1, 2 give steps 1 to 3,
// any other value step 4.
int additionStep(int option);
// The level step of a multiplication or division option: 0, 1, 2 give steps 1 to 3. The
// menus store nothing else; any other value also takes step 3 rather than sending the
// previous question's numbers again.
int multiplicationStep(int option);

// Two coins c, d: 1 (c first, d first), 2 (c first, d second), 5 (c second, d first), 10.
int specialFactor(Random& random);

// Minuend, subtrahend, difference and the two wrong differences of the plain and
// missing-subtrahend subtraction steps 1 to 4.
struct SubtractionDraw {
    int minuend = 0;
    int subtrahend = 0;
    int difference = 0;
    int wrong1 = 0;
    int wrong2 = 0;
};
SubtractionDraw drawSubtraction(Random& random, int step);

// The two wrong sums of addition step 1 (sums 1 to 10) and step 2 (sums 11 to 19): one and
// two away, turned inwards near the ends of the range. Draws two coins.
struct WrongPair {
    int wrong1 = 0;
    int wrong2 = 0;
};
WrongPair wrongSumsUpToTen(Random& random, int sum);
WrongPair wrongSumsUpToTwenty(Random& random, int sum);

// Factors of multiplication steps 1 to 3 (step 1: b is the special factor, drawn first).
struct Factors {
    int a = 0;
    int b = 0;
};
Factors drawFactors(Random& random, int step);

// Which wrong-answer rule the plain and missing-factor multiplications take. Steps 2 and 3
// swap the factors when only a holds 2, 5 or 10, so that b always holds the special one.
enum class FactorRule { Ten, Five, Two, General };
FactorRule chooseFactorRule(int step, int& a, int& b);

// Divisor (drawn first) and quotient of division steps 1 to 3.
struct DivisionDraw {
    int divisor = 0;
    int quotient = 0;
};
DivisionDraw drawDivision(Random& random, int step);

// Tiers outside Easy..Hard (a missing "Tezina") take the nearest tier.
int decimalTier(int tezina);

}  // namespace equations
}  // namespace zb
