#pragma once
#include <vector>

#include "engine/Material.hpp"
#include "engine/Math.hpp"

namespace zb {

// A picture or a plain shape drawn at its object's position, size in world units.
struct Sprite {
    enum class Shape { Picture, Rectangle, RoundedRectangle, Ellipse };

    Shape shape = Shape::Picture;
    MaterialRef material;               // the picture, for Shape::Picture
    std::vector<AssetRef> frames;       // optional frames an animation may step through
    Vec2 size{1, 1};
    Color color{255, 255, 255, 255};    // fill of shapes, tint of pictures
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f;          // world units
    float cornerRadius = 0.0f;          // world units, rounded rectangles
    int layer = 0;
    int order = 0;
    bool visible = true;
    bool flipX = false;
};

}  // namespace zb
