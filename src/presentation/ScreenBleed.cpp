/*
 * Scales a sprite object about an anchor until its picture covers the camera's view plus a margin.
 * Loading and fitAhead record the built transform before they fit, and every later frame fits
 * again from that record, so growth does not pile up and the picture shrinks back when the view
 * does.
 */
#include "presentation/ScreenBleed.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace zb {

namespace {

// How much a span [low, high] must grow about `a` to reach past [viewLow, viewHigh].
float growth(float low, float high, float a, float viewLow, float viewHigh) {
    // Starting at 1 means a picture is never shrunk. A side with the anchor on or beyond it is
    // skipped, since scaling cannot push that edge outwards. Span [-8, 8] about 0 in view [-10,
    // 10] gives 10 / 8 = 1.25.
    float k = 1.0f;
    if (high - a > 1e-4f) k = std::max(k, (viewHigh - a) / (high - a));
    if (a - low > 1e-4f) k = std::max(k, (a - viewLow) / (a - low));
    return k;
}

}  // namespace

void ScreenBleed::remember() {
    // The size and place as built: every fit starts from them, however often it runs.
    if (remembered_) return;
    remembered_ = true;
    designPosition_ = gameObject().localPosition.xy();
    designScale_ = {gameObject().localScale.x, gameObject().localScale.y};
}

void ScreenBleed::loaded() {
    remember();
    Fit();
}

void ScreenBleed::fitAhead() {
    remember();
    Fit();
}

void ScreenBleed::Fit() {
    GameObject& o = gameObject();
    const Sprite* sprite = o.sprite();
    if (!sprite) return;
    const Camera& camera = world().camera();
    // The view in the parent's units.
    Vec2 offset{0, 0}, unit{1, 1};
    if (GameObject* parent = o.parent()) {
        offset = parent->position().xy();
        unit = parent->lossyScale();
        if (std::abs(unit.x) < 1e-6f || std::abs(unit.y) < 1e-6f) return;
    }
    Vec2 centre{(camera.position.x - offset.x) / unit.x, (camera.position.y - offset.y) / unit.y};
    float hw = (camera.halfWidth() + margin) / std::abs(unit.x);
    float hh = (camera.viewHalfHeight() + margin) / std::abs(unit.y);

    Vec2 half{sprite->size.x * std::abs(designScale_.x) / 2,
              sprite->size.y * std::abs(designScale_.y) / 2};
    Vec2 p = designPosition_;
    float kx = growth(p.x - half.x, p.x + half.x, anchor.x, centre.x - hw, centre.x + hw);
    float ky = growth(p.y - half.y, p.y + half.y, anchor.y, centre.y - hh, centre.y + hh);
    if (!horizontal) kx = stretch ? 1.0f : ky;
    // The larger factor goes to both axes, so neither falls short.
    if (!stretch) kx = ky = std::max(kx, ky);
    o.localScale.x = designScale_.x * kx;
    o.localScale.y = designScale_.y * ky;
    // Moving the centre by the same factor holds the anchor point still: anchor 0, place 2 and
    // factor 1.5 give 3.
    o.localPosition.x = anchor.x + (p.x - anchor.x) * kx;
    o.localPosition.y = anchor.y + (p.y - anchor.y) * ky;
}

}  // namespace zb
