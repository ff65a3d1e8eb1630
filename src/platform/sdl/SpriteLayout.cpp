/*
 * Turns one sprite into draw list entries. list() works out the position, size, rotation and alpha
 * on screen once, drops what would not be visible, and hands the result to listShapes() or
 * listPicture(). Shapes need no texture, while pictures are fetched from the picture cache, which
 * may rasterise them, so off-screen ones are rejected before it is asked. The map of reported
 * paths is passed in by reference and outlives a single call, which keeps a missing picture from
 * being logged each frame.
 */
#include "platform/sdl/SpriteLayout.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/PictureCache.hpp"
#include "platform/sdl/PixelMath.hpp"

namespace zb {

using pixel::withAlpha;

// Where and how a sprite is drawn this frame.
struct SpriteLayout::Placement {
    // References to objects of the caller, so a Placement must not be kept beyond the list() call
    // that fills it.
    const GameObject& o;
    const Sprite& s;
    const Camera& camera;
    float ppu = 0;
    // Centre and size are in screen pixels and the size is never negative; only scale keeps its
    // sign, which listPicture() needs for mirroring.
    Vec2 scale, centre, size;
    // The alpha already includes that of the sprite's colour.
    float rotation = 0, alpha = 0;
    Pose pose;
};

void SpriteLayout::list(const World& world, const GameObject& o, DrawList& list) {
    const Sprite& s = *o.sprite();
    const Camera& camera = world.camera();
    float ppu = camera.pixelsPerUnit();
    Vec3 p = o.drawnPosition();
    Vec2 scale = o.drawnScale();
    Vec2 centre = camera.worldToScreen(p.xy());
    Vec2 size{std::abs(s.size.x * scale.x) * ppu, std::abs(s.size.y * scale.y) * ppu};
    float rotation = o.drawnRotation();
    float alpha = o.drawnAlpha() * (s.color.a / 255.0f);
    Pose pose = o.animationPose();
    // Also guards listShapes(): a colour with alpha 0 ends here, so the division by it there is
    // never by zero.
    if (alpha <= 0.001f || size.x < 0.5f || size.y < 0.5f) return;
    const Placement at{o, s, camera, ppu, scale, centre, size, rotation, alpha, pose};
    if (s.shape != Sprite::Shape::Picture) listShapes(at, list);
    else listPicture(at, list);
}

// The shape, under it its outline and over it its glow.
void SpriteLayout::listShapes(const Placement& at, DrawList& list) {
    const Sprite& s = at.s;
    const float ppu = at.ppu, rotation = at.rotation, alpha = at.alpha;
    const Vec2 centre = at.centre, size = at.size;
    if (s.outlineWidth > 0 && s.outlineColor.a > 0) {
        // Doubled because the outline shows on both sides: a width of 0.1 at 50 pixels per unit
        // makes a 100x40 shape 110x50. The corner radius grows by 5, one side's width, so both
        // curves share a centre.
        float ow = s.outlineWidth * ppu * 2;
        list.shape(static_cast<int>(s.shape), centre, {size.x + ow, size.y + ow}, s.cornerRadius * ppu + ow / 2,
                   rotation, withAlpha(s.outlineColor, alpha));
    }
    // Divides the sprite colour's alpha out again, since s.color still carries it: an object alpha
    // of 0.5 with a colour alpha of 128 arrives as 0.251 and goes back to 0.5.
    list.shape(static_cast<int>(s.shape), centre, size, s.cornerRadius * ppu, rotation,
               withAlpha(s.color, alpha / (s.color.a / 255.0f)));
    if (at.pose.glow.a > 0)
        list.shape(static_cast<int>(s.shape), centre, size, s.cornerRadius * ppu, rotation,
                   withAlpha(at.pose.glow, alpha));
}

void SpriteLayout::listPicture(const Placement& at, DrawList& list) {
    const GameObject& o = at.o;
    const Sprite& s = at.s;
    const Pose& pose = at.pose;
    AssetRef asset = s.material ? s.material->mainTexture : nullptr;
    bool sharedFrame = false;
    // A frame outside the list, such as a negative one, leaves the material's texture in place.
    if (pose.frame >= 0 && pose.frame < static_cast<int>(s.frames.size())) {
        asset = s.frames[pose.frame];
        sharedFrame = pose.frame == s.sharedFrame;
    }
    // Rasterise at the size the object has without its animation, so a pulsing button
    // does not make a new texture every frame.
    Vec2 base = o.lossyScale();
    auto [w, h] = PictureCache::rasterSize(o, s, sharedFrame, at.camera);
    // A picture wholly off screen (one of the map's other worlds) is neither drawn nor made.
    float reach = std::sqrt(at.size.x * at.size.x + at.size.y * at.size.y) / 2;
    Vec2 screen = at.camera.screenSize();
    if (at.centre.x + reach < 0 || at.centre.y + reach < 0 || at.centre.x - reach > screen.x ||
        at.centre.y - reach > screen.y)
        return;
    const SdlRenderer::FrameCost& cost = pictures_.cost();
    // A null picture can mean two things; only a waiting count that rose during the call tells one
    // still being made from one that is missing.
    int waitingBefore = cost.waiting;
    CachedTexture* tex = asset && !asset->file.empty() ? pictures_.picture(asset->file, w, h) : nullptr;
    if (!tex && cost.waiting > waitingBefore) return;  // still being made, under the cover
    if (!tex) {
        // Warns only for an asset without a file, once per path; other failures get the
        // placeholder without a message from here.
        if (asset && asset->file.empty() && !reported_[asset->path]) {
            reported_[asset->path] = true;
            log_.warning("missing picture " + asset->path + "; drawing a placeholder");
        }
        list.placeholder(at.centre, at.size, at.rotation, at.alpha);
        return;
    }
    Color tint = s.color;
    if (s.material) {
        tint.r = static_cast<std::uint8_t>(tint.r * s.material->tint.r / 255);
        tint.g = static_cast<std::uint8_t>(tint.g * s.material->tint.g / 255);
        tint.b = static_cast<std::uint8_t>(tint.b * s.material->tint.b / 255);
    }
    DrawList::Copy copy{.x = at.centre.x - at.size.x / 2,
                        .y = at.centre.y - at.size.y / 2,
                        .w = at.size.x,
                        .h = at.size.y,
                        .rotation = at.rotation,
                        .flip = (s.flipX != (at.scale.x < 0)) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                        .mod = tint,
                        .alpha = static_cast<std::uint8_t>(std::clamp(at.alpha, 0.0f, 1.0f) * 255)};
    if (s.sliceEdge > 0 && s.sliceSize > 0 && at.rotation == 0 && pose.glow.a == 0) {
        // How far the animation stretches the resting height: a drawn scale of 2.2 over a base of
        // 2 gives 1.1.
        float animationScale = base.y != 0 ? std::abs(at.scale.y / base.y) : 1.0f;
        list.nineSlice(*tex, s, copy, animationScale);
        return;
    }
    list.copy(*tex, copy);
    if (pose.glow.a > 0) {
        copy.mod = pose.glow;
        copy.alpha = pose.glow.a;
        copy.additive = true;
        list.copy(*tex, copy);
    }
}

}  // namespace zb
