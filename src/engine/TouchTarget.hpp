#pragma once
#include "engine/Math.hpp"

namespace zb {

// The rectangle a ray can hit, in the object's local units around its position.
struct TouchTarget {
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool enabled = true;  // a disabled target is not hit by the ray test
};

}  // namespace zb
