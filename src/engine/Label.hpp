#pragma once
#include <string>

#include "engine/Material.hpp"
#include "engine/Math.hpp"

namespace zb {

// A line of text drawn at its object's position. `size` is the font's em height in world
// units before the object's scale; `maxWidth` (world units, 0 = none) wraps long text.
struct Label {
    enum class Align { Left, Centre, Right };

    static constexpr const char* kDefaultFont = "fonts/ZbirkoSans-Regular.ttf";

    std::string text;
    std::string font = kDefaultFont;
    MaterialRef material;
    float size = 0.5f;
    Color color{40, 40, 60, 255};
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f;  // world units
    Align align = Align::Centre;
    float maxWidth = 0.0f;
    int layer = 0;
    int order = 0;
    bool visible = true;
};

}  // namespace zb
