#pragma once
#include <string>

#include "engine/Math.hpp"
#include "foundation/Fonts.hpp"

namespace zb {
class GameObject;
class World;
}  // namespace zb

// The look the settings, educators' and heroes' screens share: a wooden board with a ribbon
// title, Ink text and buttons with icons.
namespace zb::scenes::screenlook {

// Drawing layers of these screens, back to front, above the menu's meadow.
inline constexpr int Screen = 20;
inline constexpr int Heroes = 25;  // the heroes' pictures ("Dino" in the design's drawing order)
inline constexpr int Panel = 40;
inline constexpr int Dialog = 50;

inline constexpr const char* kBold = fonts::Bold;
inline constexpr Vec2 kButton{4.2f, 1.5f};

// The board with its ribbon title; children are laid out around its centre. `z` is its depth
// (nearer the camera is more negative), so the board in front takes the touches.
GameObject& board(World& world, const std::string& name, GameObject* parent, Vec2 size,
                  const std::string& title, int layer, float z);
GameObject& text(World& world, const std::string& name, GameObject& parent, Vec3 at,
                 const std::string& s, float size, int layer, float maxWidth = 0);
GameObject& button(World& world, const std::string& name, GameObject& parent, Vec3 at,
                   const std::string& s, Color face, int layer, Vec2 size = kButton);
// A button with an icon (a picture under art/) on its left; the text moves right.
GameObject& iconButton(World& world, const std::string& name, GameObject& parent, Vec3 at,
                       const std::string& s, Color face, const std::string& icon, int layer,
                       Vec2 size = kButton);
// The off mark exactly over a button's icon.
GameObject& offMark(World& world, GameObject& button, int layer);

}  // namespace zb::scenes::screenlook
