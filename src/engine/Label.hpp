#pragma once
#include <string>

#include "engine/Material.hpp"
#include "engine/Math.hpp"

namespace zb {

// A line of text drawn at its object's position. `size` is the font's em height in world
// units before the object's scale; `maxWidth` (world units, 0 = none) wraps long text.
struct Label {
    enum class Align { Left, Centre, Right };

    std::string text;
    std::string font;  // resource path of the font; whoever builds the label sets it
    MaterialRef material;
    float size = 0.5f;
    Color color{40, 40, 60, 255};
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f;  // world units
    Align align = Align::Centre;
    float maxWidth = 0.0f;
    // The box the drawn text must stay inside, in world units at the parent's scale (a button's
    // face, a card's width); text larger than it is drawn smaller, never cut. 0 = no limit.
    Vec2 fit{0, 0};
    int layer = 0;
    int order = 0;
    bool visible = true;
};

}  // namespace zb
