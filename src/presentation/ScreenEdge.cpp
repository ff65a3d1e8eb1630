/*
 * Moves an element by the distance between the view's present edge and its 16:9 place. Each call
 * adds the shift to the position recorded in loaded(), so it does not accumulate over frames.
 */
#include "presentation/ScreenEdge.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace zb {

namespace {
constexpr float kDesignHalfHeight = Camera::kDefaultHalfHeight;
constexpr float kDesignHalfWidth = Camera::kDefaultHalfHeight * 16.0f / 9.0f;
}  // namespace

void ScreenEdge::loaded() {
    designPosition_ = gameObject().localPosition.xy();
    Follow();
}

void ScreenEdge::Follow() {
    const Camera& camera = world().camera();
    // With vertical = 1 and a half height 0.5 above the design's, the element rises 0.5; with -1
    // it drops 0.5.
    Vec2 shift{horizontal * (camera.halfWidth() - kDesignHalfWidth),
               vertical * (camera.viewHalfHeight() - kDesignHalfHeight)};
    // The shift is in world units; a scaled parent would stretch it.
    if (GameObject* parent = gameObject().parent()) {
        Vec2 s = parent->lossyScale();
        // An axis scaled to almost zero keeps the undivided shift, avoiding a division by zero.
        if (std::abs(s.x) > 1e-6f) shift.x /= s.x;
        if (std::abs(s.y) > 1e-6f) shift.y /= s.y;
    }
    gameObject().localPosition.x = designPosition_.x + shift.x;
    gameObject().localPosition.y = designPosition_.y + shift.y;
}

}  // namespace zb
