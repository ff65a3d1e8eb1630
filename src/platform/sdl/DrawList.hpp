#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.hpp"
#include "platform/sdl/SdlRenderer.hpp"

namespace zb {

struct CachedTexture;
struct Sprite;

// A frame as the commands that draw it, and the one drawn before it. Comparing the two tells
// whether a frame needs drawing at all, and which rectangles of the screen changed.
class DrawList {
public:
    using Command = SdlRenderer::DrawCommand;

    // One copy of a texture: where, turned and tinted how, and which part of it.
    struct Copy {
        float x = 0, y = 0, w = 0, h = 0;  // target, top left and size
        float rotation = 0;
        int flip = 0;  // SDL_RendererFlip
        Color mod{255, 255, 255, 255};
        std::uint8_t alpha = 255;
        bool additive = false;
        const PixelRect* source = nullptr;  // null: all of the texture
    };

    // Starts this frame's list; `directTarget` tells whether copies may go straight into the
    // software target, which makes them safe to draw clipped.
    void begin(bool directTarget);
    void shape(int shape, Vec2 centre, Vec2 size, float radius, float rotation, Color color);
    // A grey and pink box where a picture or text cannot be drawn.
    void placeholder(Vec2 centre, Vec2 size, float rotation, float alpha);
    void copy(const CachedTexture& tex, const Copy& what);
    // Corners copied 1:1, edges and the middle stretched; `copy` gives the whole box.
    void nineSlice(const CachedTexture& tex, const Sprite& s, const Copy& copy, float animationScale);

    // Whether this frame's list equals the one drawn last.
    bool sameAsLast() const;
    // The rectangles within `screen` that differ between the last list and this one.
    std::vector<PixelRect> changedRects(const PixelRect& screen) const;
    // This frame's list becomes the one drawn last.
    void keep() { last_.swap(list_); }
    void forgetLast() { last_.clear(); }
    const std::vector<Command>& last() const { return last_; }
    bool lastUses(std::uint32_t textureId) const;

private:
    std::vector<Command> list_, last_;
    bool directTarget_ = false;
};

}  // namespace zb
