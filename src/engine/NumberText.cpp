#include "engine/NumberText.hpp"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zb {

std::string integerText(int value) {
    return std::to_string(value);
}

float roundTwoDecimals(float value) {
    double scaled = static_cast<double>(value) * 100.0;
    if (!std::isfinite(scaled)) return value;
    double whole = std::floor(scaled);
    double rest = scaled - whole;
    // Explicit ties-to-even, so the result does not depend on the floating-point rounding mode.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<float>(whole / 100.0);
}

std::string decimalText(float value) {
    if (value == 0.0f) return "0";  // also for -0
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return "0";
    // printf follows LC_NUMERIC; the game always shows a point.
    const char* point = std::localeconv()->decimal_point;
    const size_t pointLength = point ? std::strlen(point) : 0;
    std::string text;
    text.reserve(static_cast<size_t>(n));
    for (const char* c = buffer; *c;) {
        if (pointLength > 0 && std::strncmp(c, point, pointLength) == 0) {
            text.push_back('.');
            c += pointLength;
        } else {
            text.push_back(*c++);
        }
    }
    return text;
}

}  // namespace zb
