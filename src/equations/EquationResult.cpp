/*
 * Packs a finished question into one message for the controller and supplies the random and text
 * helpers that generators share.
 */
#include "equations/EquationResult.hpp"

#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"

namespace zb::equations {

void sendEquationResult(World& world, std::string right, std::string wrong1, std::string wrong2,
                        std::string equation) {
    // The receiver gets a plain list of strings, so position alone tells the answers apart: right,
    // wrong, wrong, equation text. Keep this order.
    world.send(names::GeneratorJednacine, PrimiRezultat,
               Value(Value::Strings{std::move(right), std::move(wrong1), std::move(wrong2),
                                    std::move(equation)}));
}

bool coinFlip(Random& random) {
    return random.range(0, 100) < 50;
}

int plusMinus(Random& random, int y, int k) {
    return coinFlip(random) ? y + k : y - k;
}

float plusMinus(Random& random, float y, float k) {
    return coinFlip(random) ? y + k : y - k;
}

std::string joined(int a, const char* separator, int b) {
    return integerText(a) + separator + integerText(b);
}

}  // namespace zb::equations
