#pragma once
#include <optional>
#include <string_view>

namespace zb::sorting {

// The game's drawing layers by name, back to front; sprites and labels keep the number.
inline constexpr int Pozadina = -100;  // backgrounds
inline constexpr int Default = 0;
inline constexpr int Dino = 10;  // heroes and enemies

// The number of a named layer, or nullopt for a name the game does not have.
std::optional<int> layerNumber(std::string_view name);

}  // namespace zb::sorting
