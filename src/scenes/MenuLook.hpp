#pragma once
#include <string>

#include "foundation/Fonts.hpp"
#include "scenes/Build.hpp"

// The look the start and menu screens share: the meadow, wooden cards, big icon buttons.
namespace zb::scenes::look {

inline constexpr const char* kBold = fonts::Bold;
inline constexpr int kBackground = -100;
inline constexpr int kFigures = -50;
inline constexpr int kScreen = 110;
inline constexpr Color kPurple{150, 110, 220, 255};
inline constexpr Color kBerry{184, 50, 63, 255};
inline constexpr Color kSky{93, 184, 240, 255};

// The meadow picture alone, named `name` (the menu's "Pozadina").
GameObject& meadow(World& world, const std::string& name, GameObject* parent = nullptr);
// The two heroes and a friendly dinosaur standing on the meadow's path.
void figures(World& world, GameObject* parent, float boyX, float girlX, float dinoX);
// The game's name in big outlined letters.
GameObject& title(World& world, GameObject* parent, Vec3 at, float size = 1.9f);
// Ink text, optionally wrapped at `maxWidth`.
GameObject& text(World& world, const std::string& name, GameObject* parent, Vec3 at,
                 const std::string& s, float size, float maxWidth = 0, bool bold = false);
// A wooden card with its title on a ribbon along the top edge.
GameObject& card(World& world, const std::string& name, GameObject* parent, Vec3 at, Vec2 size,
                 const std::string& heading);
// A button with a picture ("art/" + icon) left of its word, the pair centred; no icon: the
// word alone. `wordSize` 0: the size that suits the button's height.
GameObject& iconButton(World& world, const std::string& name, GameObject* parent, Vec3 at,
                       Vec2 size, const std::string& word, Color face, const std::string& icon,
                       float wordSize = 0);

}  // namespace zb::scenes::look
