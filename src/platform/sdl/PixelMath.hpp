/*
 * Packs colours into 32-bit words and does the edge arithmetic on pixel rectangles, whose right
 * and bottom edges (x + w, y + h) lie just outside them.
 */
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Math.hpp"
#include "platform/sdl/SdlRenderer.hpp"

// Small pixel and colour sums the renderer's parts share.
namespace zb::pixel {

constexpr float kPi = 3.14159265f;

inline std::uint32_t pack(Color c) {
    // Widened before the shift, since a red of 128 or more would overflow an int. Red 0x12, green
    // 0x34, blue 0x56, alpha 0xFF give 0x123456FF.
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

inline Color unpack(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

inline Color withAlpha(Color c, float alpha) {
    // Scales the alpha already there: 200 at 0.5 gives 100. Clamped first, as converting an
    // out-of-range float is undefined.
    c.a = static_cast<std::uint8_t>(std::clamp(c.a * alpha, 0.0f, 255.0f));
    return c;
}

// A screen coordinate as an int, for sizes that may come from outside.
inline int screenInt(float v) {
    // Written as a negated comparison so that NaN is caught here too and gives -10000000.
    if (!(v > -1e7f)) return -10000000;
    if (!(v < 1e7f)) return 10000000;
    return static_cast<int>(v);
}

inline bool intersects(const PixelRect& a, const PixelRect& b) {
    // Sharing only an edge does not count: x 0, w 10 and x 10 do not intersect, but touches()
    // accepts them.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline bool touches(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

inline bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // Covers any gap between the two. An empty rectangle still counts by its position.
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

inline PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not overlap give a width or height of 0, never a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline SDL_Rect sdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// The whole pixels an upright rectangle (centre and size) covers.
inline PixelRect fillRect(const SdlRenderer::DrawCommand& c) {
    // Edges are rounded, not the size, so rectangles sharing an edge meet without a gap or
    // overlap: centre 10.5, width 4 covers 9 to 13.
    int x0 = static_cast<int>(std::lround(c.x - c.w / 2)), x1 = static_cast<int>(std::lround(c.x + c.w / 2));
    int y0 = static_cast<int>(std::lround(c.y - c.h / 2)), y1 = static_cast<int>(std::lround(c.y + c.h / 2));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace zb::pixel
