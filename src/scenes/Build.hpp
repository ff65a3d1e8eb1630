#pragma once
#include <memory>
#include <string>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Fonts.hpp"
#include "scenes/Style.hpp"

// Small helpers the scene builders share: shapes, labels and buttons at world positions.
namespace zb::build {

using style::ButtonFace;
using style::kPixelsPerUnit;

// What the builders below make, with defaults: name the fields that differ,
// `build::label(world, {.name = "Naslov", .parent = &screen, .text = "Zbirko", .size = 1.9f})`.
struct LabelDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    std::string text{};
    float size = 0.5f;  // em height in world units
    Color color = style::Ink;
    int layer = 0;
    int order = 0;
    const char* font = fonts::Regular;
    float maxWidth = 0.0f;  // wraps longer text; 0 = no wrap
    Color outlineColor = style::None;
    float outlineWidth = 0.0f;
};

struct ShapeDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    Vec2 size{1, 1};
    Color color = style::White;
    Sprite::Shape kind = Sprite::Shape::RoundedRectangle;
    int layer = 0;
    int order = 0;
    float cornerRadius = 0.3f;
    Color outlineColor = style::None;
    float outlineWidth = 0.0f;
};

// A sprite showing `path` (resource path without extension), `scale` times its own size.
struct PictureDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    std::string path{};
    int layer = 0;
    int order = 0;
    float scale = 1.0f;
};

// A button: the picture of `face`, Ink text, touch target and the press clip. `size` is the
// face without the picture's lip and margin. The label is drawn at `order` + 1.
struct ButtonDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    Vec2 size{4.2f, 1.6f};
    std::string text{};
    ButtonFace face = ButtonFace::Green;
    int layer = 10;
    int order = 0;
    const char* font = fonts::Regular;
};

GameObject& label(World& world, const LabelDef& def);
GameObject& shape(World& world, const ShapeDef& def);
GameObject& picture(World& world, const PictureDef& def);
GameObject& button(World& world, const ButtonDef& def);

// The size of a picture in world units, from its SVG box; {1, 1} when it cannot be read.
Vec2 pictureSize(World& world, const std::string& path);
// Points `sprite` at the picture `path`, keeping its size.
void setPicture(World& world, Sprite& sprite, const std::string& path);

// A panel that rises from below while the bool `flag` holds and sinks back when it clears:
// states "Dole" (down, `down` units below its place), "Dize", "Gore", "Spusta".
std::shared_ptr<const AnimatorController> risingPanel(const char* flag, float down, float rise,
                                                      float sink);

}  // namespace zb::build
