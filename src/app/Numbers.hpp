#pragma once
#include <string>

namespace zb {

// Whole text as a number, for command lines and scripts: false on anything else.
bool parseWhole(const std::string& text, long long& out);
bool parseReal(const std::string& text, double& out);

}  // namespace zb
