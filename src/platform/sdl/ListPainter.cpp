/*
 * Replays a list of draw commands once for each rectangle that needs drawing, with the renderer's
 * clip set so that nothing outside it changes. Textured commands go to the software path first
 * where they qualify, and otherwise to SDL's own copy calls. Shapes are turned into plain
 * rectangle fills, through an outline of points and its runs of rows unless they are upright
 * rectangles. Blend mode, clip and draw colour are state of the shared renderer, so each step sets
 * what it relies on.
 */
#include "platform/sdl/ListPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/World.hpp"
#include "platform/sdl/PixelMath.hpp"
#include "platform/sdl/SoftwarePath.hpp"

namespace zb {

using pixel::fillRect;
using pixel::intersect;
using pixel::intersects;
using pixel::kPi;
using pixel::sdl;
using pixel::unpack;

void ListPainter::paint(const std::vector<PixelRect>& rects, const PixelRect& view,
                        const std::vector<SdlRenderer::DrawCommand>& list) {
    // The clears must overwrite old pixels, not mix with them. Blending goes on only for the
    // commands and off again before the next rectangle is cleared.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const PixelRect& r : rects) {
        SDL_Rect clip = sdl(r);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &clip);
        // What lies outside the view keeps the black just filled in; a rectangle wholly outside
        // needs no commands.
        PixelRect inView = intersect(r, view);
        if (inView.empty()) continue;
        SDL_Rect viewClip = sdl(inView);
        SDL_RenderSetClipRect(renderer_, &viewClip);
        SDL_SetRenderDrawColor(renderer_, 250, 246, 235, 255);
        SDL_RenderFillRect(renderer_, &viewClip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // List order is drawing order: later commands land on top of earlier ones.
        for (const SdlRenderer::DrawCommand& c : list)
            if (intersects(c.bounds, inView)) execute(c, inView);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL may hold draws back in a batch; the flush carries them out before this returns.
    SDL_RenderFlush(renderer_);
}

void ListPainter::execute(const SdlRenderer::DrawCommand& c, const PixelRect& clip) {
    if (c.kind == SdlRenderer::DrawCommand::Kind::Shape) {
        executeShape(c);
        return;
    }
    // True means the software path has drawn the command. Exact and additive copies are never
    // offered to it.
    if (!c.exact && !c.additive && software_.directCopy(c, clip)) return;
    Color mod = unpack(c.color);
    // Blend mode and mods stay on a texture between copies, so all three are set every time.
    // Additive wins over opaque.
    SDL_SetTextureBlendMode(c.texture, c.additive ? SDL_BLENDMODE_ADD
                                       : c.opaque ? SDL_BLENDMODE_NONE
                                                  : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(c.texture, mod.a);
    SDL_Rect part{c.sx, c.sy, c.sw, c.sh};
    // A source width of 0 stands for the whole texture.
    const SDL_Rect* source = c.sw > 0 ? &part : nullptr;
    if (c.exact) {
        SDL_Rect dst{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
        SDL_RenderCopy(renderer_, c.texture, source, &dst);
    } else if (c.rotation == 0 && c.flip == SDL_FLIP_NONE) {
        SDL_FRect dst{c.x, c.y, c.w, c.h};
        SDL_RenderCopyF(renderer_, c.texture, source, &dst);
    } else {
        SDL_FRect dst{c.x, c.y, c.w, c.h};
        // SDL turns clockwise for positive angles, hence the minus; the null centre turns the copy
        // about its middle.
        SDL_RenderCopyExF(renderer_, c.texture, source, &dst, -c.rotation, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
    }
}

// For a shape x and y are the centre, while for a texture they are the top left corner.
void ListPainter::executeShape(const SdlRenderer::DrawCommand& c) {
    if (static_cast<Sprite::Shape>(c.shape) == Sprite::Shape::Rectangle && c.rotation == 0) {
        Color color = unpack(c.color);
        SDL_Rect r = sdl(fillRect(c));
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    std::vector<Vec2> outline;
    float hw = c.w / 2, hh = c.h / 2;
    auto shapeKind = static_cast<Sprite::Shape>(c.shape);
    if (shapeKind == Sprite::Shape::Ellipse) {
        // A half-axis of 100 gives 50 segments; small ellipses still get 24.
        int segments = std::clamp(static_cast<int>(std::max(hw, hh) / 2), 24, 96);
        for (int i = 0; i < segments; ++i) {
            float a = 2 * kPi * i / segments;
            outline.push_back({hw * std::cos(a), hh * std::sin(a)});
        }
    } else if (shapeKind == Sprite::Shape::RoundedRectangle && c.radius > 0.5f) {
        // A radius beyond half a side would make the corner arcs cross.
        float r = std::min({c.radius, hw, hh});
        int segments = std::clamp(static_cast<int>(r / 3), 4, 16);
        // The order matches the quarter turn k starts at, so the arcs join into one convex
        // outline, and the straight sides come from linking their ends.
        Vec2 corners[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= segments; ++i) {
                float a = kPi / 2 * k + kPi / 2 * i / segments;
                outline.push_back({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
            }
    } else {
        outline = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
    }
    // Screen y grows downwards; rotation is counter-clockwise on screen.
    float rad = c.rotation * kPi / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    std::vector<Vec2> points;
    points.reserve(outline.size());
    for (Vec2 p : outline) points.push_back({c.x + p.x * cs - p.y * sn, c.y - (p.x * sn + p.y * cs)});
    Color color = unpack(c.color);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    std::vector<SDL_Rect> runs;
    for (const PixelRect& r : convexRuns(points)) runs.push_back(sdl(r));
    SDL_RenderFillRects(renderer_, runs.data(), static_cast<int>(runs.size()));
}

// The pixels whose centres lie inside a convex outline, as rectangles: one per run of rows
// that cover the same columns. Software triangles cost about 10 ms for a big rounded panel;
// a few dozen rectangles cost a small part of that.
std::vector<PixelRect> ListPainter::convexRuns(const std::vector<Vec2>& outline) {
    std::vector<PixelRect> runs;
    if (outline.size() < 3) return runs;
    // SDL's software triangles cut their corners to whole pixels first; so do these, so that
    // they cover exactly the pixels the triangles did.
    std::vector<Vec2> points;
    for (Vec2 p : outline) points.push_back({static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))});
    float top = points[0].y, bottom = points[0].y;
    for (Vec2 p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int firstRow = static_cast<int>(std::ceil(top - 0.5f)), lastRow = static_cast<int>(std::ceil(bottom - 0.5f));
    for (int row = firstRow; row < lastRow; ++row) {
        float y = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < points.size(); ++i) {
            Vec2 a = points[i], b = points[(i + 1) % points.size()];
            // The half-open test counts a shared corner once and skips level edges, so the
            // division below is never by zero.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        // Columns count by their centres: 2.3 to 6.7 gives from 2 and to 7, which is columns 2 to
        // 6.
        int from = static_cast<int>(std::ceil(left - 0.5f)), to = static_cast<int>(std::ceil(right - 0.5f));
        if (to <= from) continue;
        // Only a run directly below with the same columns is merged. Runs never overlap, so a
        // translucent colour blends once per pixel.
        if (!runs.empty() && runs.back().x == from && runs.back().w == to - from && runs.back().y + runs.back().h == row)
            ++runs.back().h;
        else
            runs.push_back({from, row, to - from, 1});
    }
    return runs;
}

}  // namespace zb
