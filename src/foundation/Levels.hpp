#pragma once
#include <algorithm>

#include "foundation/PrefKeys.hpp"

// Levels as the player and the store count them: 1 to keys::kLevels ("TrenutniNivo"). A
// reader that counts from 0 converts once, at its edge.
namespace zb::levels {

// Every fifth level is a boss level.
constexpr bool isBoss(int level) { return level % 5 == 0; }
// Levels ending in 3 or 7 are timed.
constexpr bool isTimed(int level) { return level % 10 == 3 || level % 10 == 7; }
// The nearest level that exists.
constexpr int clamp(int level) { return std::clamp(level, 1, keys::kLevels); }

}  // namespace zb::levels
