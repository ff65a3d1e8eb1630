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
// Art is drawn at its on-screen size for 1920x1080: this many pixels make one world unit.
constexpr float kPixelsPerUnit = 108.0f;
// The Ink of the art, for text on light faces.
constexpr Color kInk{59, 44, 74, 255};

// The size of a picture in world units, from its SVG box; {1, 1} when it cannot be read.
Vec2 pictureSize(World& world, const std::string& path);
// A sprite showing `path` (resource path without extension), `scale` times its own size.
GameObject& picture(World& world, const std::string& name, GameObject* parent, Vec3 position,
                    const std::string& path, int layer = 0, float scale = 1.0f);
// Points `sprite` at the picture `path`, keeping its size.
void setPicture(World& world, Sprite& sprite, const std::string& path);

// A button: the button picture matching `face` (green, orange or blue), Ink text, touch
// target and the press clip. `size` is the face without the picture's lip and margin.
GameObject& button(World& world, const std::string& name, GameObject* parent, Vec3 position,
                   Vec2 size, const std::string& text, Color face, int layer = 10);

}  // namespace zb::build
