#pragma once
#include <memory>
#include <string>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Fonts.hpp"

// Small helpers the scene builders share: shapes, labels and buttons at world positions.
namespace zb::build {

struct Palette {
    static constexpr Color sky{180, 226, 250, 255};
    static constexpr Color grass{138, 205, 110, 255};
    static constexpr Color white{255, 255, 255, 255};
    static constexpr Color orange{255, 160, 60, 255};
    static constexpr Color green{88, 190, 110, 255};
    static constexpr Color blue{84, 150, 235, 255};
    static constexpr Color cream{255, 250, 236, 255};
};

// Art is drawn at its on-screen size for 1920x1080: this many pixels make one world unit.
constexpr float kPixelsPerUnit = 108.0f;
// The Ink of the art, for text on light faces.
constexpr Color kInk{59, 44, 74, 255};
// `color` at another opacity: shadows and veils in the ink's hue.
constexpr Color withAlpha(Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}
constexpr Color kNone{0, 0, 0, 0};

// What the builders below make, with defaults: name the fields that differ,
// `build::label(world, {.name = "Naslov", .parent = &screen, .text = "Zbirko", .size = 1.9f})`.
struct LabelDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    std::string text{};
    float size = 0.5f;  // em height in world units
    Color color = kInk;
    int layer = 0;
    int order = 0;
    const char* font = fonts::Regular;
    float maxWidth = 0.0f;  // wraps longer text; 0 = no wrap
    Color outlineColor = kNone;
    float outlineWidth = 0.0f;
};

struct ShapeDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    Vec2 size{1, 1};
    Color color = Palette::white;
    Sprite::Shape kind = Sprite::Shape::RoundedRectangle;
    int layer = 0;
    int order = 0;
    float cornerRadius = 0.3f;
    Color outlineColor = kNone;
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

// A button: the button picture matching `face` (green, orange or blue), Ink text, touch
// target and the press clip. `size` is the face without the picture's lip and margin. The
// label is drawn at `order` + 1.
struct ButtonDef {
    std::string name{};
    GameObject* parent = nullptr;
    Vec3 position{};
    Vec2 size{4.2f, 1.6f};
    std::string text{};
    Color face = Palette::green;
    int layer = 10;
    int order = 0;
    const char* font = fonts::Regular;
};

GameObject& label(World& world, const LabelDef& def);
GameObject& shape(World& world, const ShapeDef& def);
GameObject& picture(World& world, const PictureDef& def);
GameObject& button(World& world, const ButtonDef& def);

// The short forms, in the order of the fields above.
GameObject& shape(World& world, const std::string& name, GameObject* parent, Vec3 position,
                  Vec2 size, Color color, Sprite::Shape kind = Sprite::Shape::RoundedRectangle,
                  int layer = 0, float cornerRadius = 0.3f);
GameObject& label(World& world, const std::string& name, GameObject* parent, Vec3 position,
                  const std::string& text, float size, Color color, int layer = 0);
GameObject& picture(World& world, const std::string& name, GameObject* parent, Vec3 position,
                    const std::string& path, int layer = 0, float scale = 1.0f);
GameObject& button(World& world, const std::string& name, GameObject* parent, Vec3 position,
                   Vec2 size, const std::string& text, Color face, int layer = 10);

// The size of a picture in world units, from its SVG box; {1, 1} when it cannot be read.
Vec2 pictureSize(World& world, const std::string& path);
// Points `sprite` at the picture `path`, keeping its size.
void setPicture(World& world, Sprite& sprite, const std::string& path);

// A panel that rises from below while the bool `flag` holds and sinks back when it clears:
// states "Dole" (down, `down` units below its place), "Dize", "Gore", "Spusta".
std::shared_ptr<const AnimatorController> risingPanel(const char* flag, float down, float rise,
                                                      float sink);

}  // namespace zb::build
