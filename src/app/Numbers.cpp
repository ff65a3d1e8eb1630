/*
 * Strict conversion of text to numbers: parseInt narrows what parseWhole accepts, and all three
 * functions write out only on success, so a caller's value survives bad text.
 */
#include "app/Numbers.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zb {

bool parseWhole(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // No digits or trailing text such as 12x leaves end short of the terminator; errno reports
    // overflow.
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool parseInt(const std::string& text, int lo, int hi, int& out) {
    long long v;
    if (!parseWhole(text, v) || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace zb
