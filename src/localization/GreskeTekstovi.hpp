#pragma once

// The texts of asking mistakes again, by their position in the interface files: one base, the
// rest counted from it.
namespace zb::texts {

inline constexpr int kGreskeTekstovi = 99;
inline constexpr int PonoviGreske = kGreskeTekstovi;        // the math options' switch
inline constexpr int GreskeNaVezbi = kGreskeTekstovi + 1;   // the educators' line, "#" the count
inline constexpr int kGreskeKraj = kGreskeTekstovi + 2;     // the first position after them

}  // namespace zb::texts
