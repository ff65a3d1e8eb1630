#pragma once
#include <string>

// The interface texts of the children's screens, by position in the interface files.
namespace zb::childtexts {

inline constexpr int kProfileTexts = 99;            // the first of them
inline constexpr int kKoIgra = kProfileTexts + 0;    // "Who is playing?"
inline constexpr int kPlayer = kProfileTexts + 1;    // "Player #": a child nobody named yet
inline constexpr int kPocetak = kProfileTexts + 2;   // a damaged store started afresh
inline constexpr int kCount = 3;                     // positions added

// "Player #" with the child's number in place of "#".
inline std::string unnamed(const std::string& pattern, int id) {
    std::string out = pattern;
    size_t at = out.find('#');
    if (at == std::string::npos) return out + " " + std::to_string(id);
    return out.replace(at, 1, std::to_string(id));
}

}  // namespace zb::childtexts
