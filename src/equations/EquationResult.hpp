#pragma once
#include <string>

namespace zb {

class Random;
class World;

// What every generator hands back: the right answer, two wrong answers and the equation text,
// sent with "PrimiRezultat" to "GeneratorJednacine" (looked up at each send).
namespace equations {

inline constexpr const char* PrimiRezultat = "PrimiRezultat";

void sendEquationResult(World& world, std::string right, std::string wrong1, std::string wrong2,
                        std::string equation);

// The shared coin: a draw from 0 to 99 whose first outcome is a value below 50.
bool coinFlip(Random& random);

// Y + k on the first outcome of a fresh coin, Y - k on the second.
int plusMinus(Random& random, int y, int k);
float plusMinus(Random& random, float y, float k);

// Two integers joined by a separator such as " + ".
std::string joined(int a, const char* separator, int b);

}  // namespace equations
}  // namespace zb
