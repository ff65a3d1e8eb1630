#pragma once
#include <string>

namespace zb {

// Numbers as the game writes them, the same on every machine whatever its locale.

// Plain decimal, a leading "-" when negative.
std::string integerText(int value);

// Widens to double, rounds to two decimals with ties to the even neighbour, narrows back.
float roundTwoDecimals(float value);

// General format with at most seven significant digits and no trailing zeros, always with a
// decimal point: 6 -> "6", 0.5 -> "0.5", -0.1 -> "-0.1". Negative zero is written "0".
std::string decimalText(float value);

}  // namespace zb
