/*
 * Small value types for positions, rectangles and colours, with the arithmetic the engine needs on
 * them. Equality compares components exactly, with no tolerance.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace zb {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
};

// `from` moved towards `to` by at most `maxStep`, never past it.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Returning `to` itself lets callers test arrival with ==, free of rounding error.
    if (length <= maxStep || length == 0.0f) return to;
    // From (0,0,0) to (3,4,0) with maxStep 1, length is 5 and k is 0.2, giving (0.6, 0.8, 0).
    float k = maxStep / length;
    return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

// Axis-aligned rectangle by centre and size.
struct Rect {
    Vec2 centre;
    Vec2 size;
    // Edges count as inside, so two touching rectangles both contain a point on their shared edge.
    bool contains(Vec2 p) const {
        return p.x >= centre.x - size.x / 2 && p.x <= centre.x + size.x / 2 &&
               p.y >= centre.y - size.y / 2 && p.y <= centre.y + size.y / 2;
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

}  // namespace zb
