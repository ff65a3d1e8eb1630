/*
 * Collects a frame's drawing as commands and works out which parts of the screen differ from the
 * last list. After begin, shape and copy append commands with their bounds, and the other drawing
 * methods are built on these two. changedRects pairs equal commands of both lists and returns the
 * rectangles to draw again. A command that is not clipSafe ends up either wholly inside one of
 * them or clear of them all, which is why bounds and clipSafe are settled when a command is added.
 */
#include "platform/sdl/DrawList.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"
#include "platform/sdl/CachedTexture.hpp"
#include "platform/sdl/PixelMath.hpp"

namespace zb {

using pixel::contains;
using pixel::fillRect;
using pixel::intersect;
using pixel::intersects;
using pixel::kPi;
using pixel::pack;
using pixel::screenInt;
using pixel::touches;
using pixel::unite;
using pixel::withAlpha;

namespace {

constexpr size_t kMaxDirtyRects = 12;

// Overlapping or touching rectangles become one; too many become their union.
void merge(std::vector<PixelRect>& rects) {
    // Starts over after each union, because the larger rectangle may reach one already passed.
    // With spans 0-10, 18-30 and 8-20, the first joins the third to 0-20, and only then meets the
    // second. Each round removes a rectangle, so the loop ends.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < rects.size() && !again; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (touches(rects[i], rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
    }
    if (rects.size() > kMaxDirtyRects) {
        PixelRect all = rects.front();
        for (const auto& r : rects) all = unite(all, r);
        rects = {all};
    }
}

// Pixels a rotated rectangle of size w x h around its centre can touch.
PixelRect boundsOf(float cx, float cy, float w, float h, float rotation) {
    float hw = w / 2, hh = h / 2;
    if (rotation != 0) {
        float rad = rotation * kPi / 180.0f, cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
        // Half the extent of the turned box along each axis: 100 x 20 at 90 degrees has halves 50
        // and 10, which become 10 and 50.
        float rw = hw * cs + hh * sn, rh = hw * sn + hh * cs;
        hw = rw;
        hh = rh;
    }
    // Rounded outwards with 2 pixels to spare: a centre of 50 and a width of 20 give 38 to 62.
    int x0 = screenInt(std::floor(cx - hw)) - 2, y0 = screenInt(std::floor(cy - hh)) - 2;
    int x1 = screenInt(std::ceil(cx + hw)) + 2, y1 = screenInt(std::ceil(cy + hh)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool SdlRenderer::DrawCommand::sameAs(const DrawCommand& o) const {
    // The texture is compared by id, not by pointer, and bounds, opaque and clipSafe are left out.
    // A new field that changes the pixels has to be compared here, or changedRects would take a
    // changed command for an old one.
    return kind == o.kind && shape == o.shape && flip == o.flip && additive == o.additive && exact == o.exact &&
           textureId == o.textureId && color == o.color && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh &&
           x == o.x && y == o.y && w == o.w && h == o.h &&
           rotation == o.rotation && radius == o.radius;
}

void DrawList::begin(bool directTarget) {
    // Only the new list is emptied, as last_ is still needed for comparing. directTarget_ must be
    // set before the first copy, which reads it.
    list_.clear();
    directTarget_ = directTarget;
}

bool DrawList::sameAsLast() const {
    // The sizes go first, because std::equal would otherwise read past the end of a shorter last_.
    return list_.size() == last_.size() &&
           std::equal(list_.begin(), list_.end(), last_.begin(),
                      [](const Command& a, const Command& b) { return a.sameAs(b); });
}

bool DrawList::lastUses(std::uint32_t textureId) const {
    bool used = false;
    for (const auto& c : last_) used = used || c.textureId == textureId;
    return used;
}

// Entries of the last list that reappear in the same relative order are unchanged; every
// other entry, old or new, marks its rectangle. Entries that SDL may draw differently when
// clipped (its scaled or rotated copies, its triangles) are always drawn whole.
std::vector<PixelRect> DrawList::changedRects(const PixelRect& screen_) const {
    std::vector<bool> keptOld(last_.size(), false), keptNew(list_.size(), false);
    size_t from = 0;
    for (size_t n = 0; n < list_.size(); ++n) {
        // The search goes on behind the last match, so order counts. For old A B C and new A C B,
        // A and C are kept, while B is marked in both lists.
        for (size_t o = from; o < last_.size(); ++o)
            if (list_[n].sameAs(last_[o])) {
                keptOld[o] = keptNew[n] = true;
                from = o + 1;
                break;
            }
    }
    std::vector<PixelRect> rects;
    // The old places count as well, so that what has moved or gone is painted over.
    for (size_t o = 0; o < last_.size(); ++o)
        if (!keptOld[o]) rects.push_back(intersect(last_[o].bounds, screen_));
    for (size_t n = 0; n < list_.size(); ++n)
        if (!keptNew[n]) rects.push_back(intersect(list_[n].bounds, screen_));
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.empty(); }),
                rects.end());
    merge(rects);
    // Repeated until a pass adds nothing, since a grown rectangle may now cut a command that was
    // checked earlier in the list.
    for (bool grown = true; grown && !rects.empty();) {
        grown = false;
        for (const Command& c : list_) {
            if (c.clipSafe) continue;
            PixelRect b = intersect(c.bounds, screen_);
            if (b.empty()) continue;
            bool hit = false, inside = false;
            for (const auto& r : rects) {
                if (!intersects(r, b)) continue;
                hit = true;
                if (contains(r, b)) inside = true;
            }
            if (hit && !inside) {
                rects.push_back(b);
                merge(rects);
                grown = true;
            }
        }
    }
    return rects;
}

void DrawList::shape(int shape, Vec2 centre, Vec2 size, float radius, float rotation, Color color) {
    if (color.a == 0 || size.x <= 0 || size.y <= 0) return;
    Command c;
    c.kind = Command::Kind::Shape;
    c.shape = static_cast<std::uint8_t>(shape);
    c.x = centre.x;
    c.y = centre.y;
    c.w = size.x;
    c.h = size.y;
    c.radius = radius;
    c.rotation = rotation;
    c.color = pack(color);
    c.bounds = boundsOf(centre.x, centre.y, size.x, size.y, rotation == 0 ? 0 : 45);
    // An upright rectangle is filled at whole pixels, the same clipped or not.
    if (static_cast<Sprite::Shape>(shape) == Sprite::Shape::Rectangle && rotation == 0) {
        c.clipSafe = true;
        c.bounds = fillRect(c);
    }
    list_.push_back(c);
}

void DrawList::placeholder(Vec2 centre, Vec2 size, float rotation, float alpha) {
    shape(static_cast<int>(Sprite::Shape::Rectangle), centre, size, 0, rotation,
          withAlpha({214, 214, 224, 255}, alpha));
    // Same centre at 0.8 of the size, so a placeholder 100 wide keeps a rim of 10 on each side.
    shape(static_cast<int>(Sprite::Shape::Rectangle), centre, {size.x * 0.8f, size.y * 0.8f}, 0, rotation,
          withAlpha({236, 120, 170, 255}, alpha * 0.5f));
}

void DrawList::copy(const CachedTexture& tex, const Copy& what) {
    const float x = what.x, y = what.y, w = what.w, h = what.h, rotation = what.rotation;
    const std::uint8_t alpha = what.alpha;
    const bool additive = what.additive;
    if (alpha == 0 || w <= 0 || h <= 0) return;
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = tex.texture;
    c.textureId = tex.id;
    // With a lower alpha or additive blending, the pixels beneath still show in the result.
    c.opaque = tex.opaque && alpha == 255 && !additive;
    c.additive = additive ? 1 : 0;
    c.flip = static_cast<std::uint8_t>(what.flip);
    Color mod = what.mod;
    // The copy's own alpha replaces the one that came with mod.
    mod.a = alpha;
    c.color = pack(mod);
    c.rotation = rotation;
    int sourceW = tex.w, sourceH = tex.h;
    if (const PixelRect* source = what.source) {
        c.sx = source->x;
        c.sy = source->y;
        c.sw = sourceW = source->w;
        c.sh = sourceH = source->h;
        if (source->empty()) return;
    }
    // Drawn at its own size and unrotated, a picture is copied at whole pixels, so drawing a
    // part of the screen again gives the same pixels as drawing all of it.
    if (rotation == 0 && what.flip == SDL_FLIP_NONE && std::lround(w) == sourceW && std::lround(h) == sourceH) {
        // Sizes are compared after rounding: a 64 x 64 source drawn at 64.3 x 63.8 is copied
        // exactly, while 64.6 rounds to 65 and takes the other branch.
        c.exact = true;
        c.x = std::round(x);
        c.y = std::round(y);
        c.w = static_cast<float>(sourceW);
        c.h = static_cast<float>(sourceH);
        c.bounds = {static_cast<int>(c.x), static_cast<int>(c.y), sourceW, sourceH};
        c.clipSafe = true;
    } else {
        // When this is false the fractions are kept, and changedRects draws the copy whole or not
        // at all.
        c.clipSafe = directTarget_ && tex.direct && !additive;
        c.x = x;
        c.y = y;
        c.w = w;
        c.h = h;
        if (c.clipSafe) {
            // Whole pixels, as SDL's software renderer places copies anyway: a picture that
            // breathes by a fraction of a pixel is then drawn again only when it changes.
            c.x = std::round(x);
            c.y = std::round(y);
            // Widths of 100.2 and 100.4 both become 100 and so compare equal; the lower limit
            // keeps a width of 0.3 from rounding away to nothing.
            c.w = std::max(1.0f, std::round(w));
            c.h = std::max(1.0f, std::round(h));
            // Kept to a tenth of a degree: 12.34 becomes 12.3.
            c.rotation = std::round(rotation * 10.0f) / 10.0f;
        }
        // Taken from the rounded values, so the bounds belong to what is stored for drawing.
        c.bounds = boundsOf(c.x + c.w / 2, c.y + c.h / 2, c.w, c.h, c.rotation);
    }
    list_.push_back(c);
}

// All at whole pixels so the pieces meet.
void DrawList::nineSlice(const CachedTexture& tex, const Sprite& s, const Copy& box, float animationScale) {
    // sliceEdge is a fraction of the texture's height: 0.25 of 40 gives 10. Half the shorter side
    // is the limit, so opposite corners never overlap in the source.
    int edge = std::clamp(static_cast<int>(std::lround(s.sliceEdge * tex.h)), 1, std::min(tex.w, tex.h) / 2);
    // Start and end are rounded, not start and size: a box at 10.4 with width 20.4 runs from 10 to
    // 31.
    int x0 = static_cast<int>(std::lround(box.x)), x3 = static_cast<int>(std::lround(box.x + box.w));
    int y0 = static_cast<int>(std::lround(box.y)), y3 = static_cast<int>(std::lround(box.y + box.h));
    int drawnEdge = static_cast<int>(std::lround(edge * animationScale));
    // In a narrow box the corners shrink to half its size at most. For a width of 15 and an edge
    // of 10, ex is 7 and the middle is 1 wide; at 14 the middle is 0, and copy drops it.
    int ex = std::min(drawnEdge, (x3 - x0) / 2), ey = std::min(drawnEdge, (y3 - y0) / 2);
    int dx[4] = {x0, x0 + ex, x3 - ex, x3}, dy[4] = {y0, y0 + ey, y3 - ey, y3};
    int sxs[4] = {0, edge, tex.w - edge, tex.w}, sys[4] = {0, edge, tex.h - edge, tex.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            PixelRect part{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
            Copy piece;
            piece.x = static_cast<float>(dx[i]);
            piece.y = static_cast<float>(dy[j]);
            piece.w = static_cast<float>(dx[i + 1] - dx[i]);
            piece.h = static_cast<float>(dy[j + 1] - dy[j]);
            piece.mod = box.mod;
            piece.alpha = box.alpha;
            // copy reads the numbers out of part before it returns, so the pointer need not
            // outlive this pass.
            piece.source = &part;
            copy(tex, piece);
        }
}

}  // namespace zb
