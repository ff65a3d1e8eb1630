#pragma once
#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

// Small helpers the scene builders share: shapes, labels and buttons at world positions.
namespace zb::build {

struct Palette {
    static constexpr Color sky{180, 226, 250, 255};
    static constexpr Color grass{138, 205, 110, 255};
    static constexpr Color ink{44, 52, 84, 255};
    static constexpr Color white{255, 255, 255, 255};
    static constexpr Color orange{255, 160, 60, 255};
    static constexpr Color green{88, 190, 110, 255};
    static constexpr Color blue{84, 150, 235, 255};
    static constexpr Color cream{255, 250, 236, 255};
};

GameObject& shape(World& world, const std::string& name, GameObject* parent, Vec3 position,
                  Vec2 size, Color color, Sprite::Shape kind = Sprite::Shape::RoundedRectangle,
                  int layer = 0, float cornerRadius = 0.3f);
GameObject& label(World& world, const std::string& name, GameObject* parent, Vec3 position,
                  const std::string& text, float size, Color color, int layer = 0);
// A button: rounded face, outline, text, touch target and the press clip.
GameObject& button(World& world, const std::string& name, GameObject* parent, Vec3 position,
                   Vec2 size, const std::string& text, Color face, int layer = 10);

}  // namespace zb::build
