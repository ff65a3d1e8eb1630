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
    // Nine-slice: the outer `sliceEdge` of the picture's height at each edge keeps its shape
    // and is drawn `sliceSize` world units wide; the rest stretches. The picture is then
    // rasterised once, whatever size the sprite has.
    float sliceEdge = 0.0f;
    float sliceSize = 0.0f;
    // A frame that sprites of many sizes show (the dust of a fallen enemy) is rasterised once
    // at `sharedFrameSize` world units and scaled where it is drawn.
    int sharedFrame = -1;
    Vec2 sharedFrameSize{0, 0};
    // Art that a scene seldom shows (the bosses of other levels) is rasterised the first time
    // it is drawn instead of ahead of time, so it costs no memory until then.
    bool whenShown = false;
    // Art that may be needed at any moment (the cloud transition) is prepared before the rest
    // of what a scene shows later.
    bool prepareFirst = false;
};

}  // namespace zb
