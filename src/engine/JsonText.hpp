#pragma once
#include <string>
#include <string_view>

namespace zb {

// A JSON string literal, quotes included: '"' and '\' escaped, control characters as \u00XX,
// everything else (UTF-8 too) as it stands.
void appendJsonString(std::string& out, std::string_view text);
std::string jsonString(std::string_view text);

}  // namespace zb
