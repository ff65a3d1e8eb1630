#pragma once
#include <string>

namespace zb {

// Whole text as a number, for command lines and scripts: false on anything else.
bool parseWhole(const std::string& text, long long& out);
bool parseReal(const std::string& text, double& out);
// Whole text as an int from lo to hi: false on anything else, out of range included.
bool parseInt(const std::string& text, int lo, int hi, int& out);

}  // namespace zb
