#pragma once
#include "engine/Math.hpp"

namespace zb {

// Orthographic camera looking along +z. The view is at least 2*halfHeight units tall and at
// least 2*minHalfWidth wide: a viewport narrower than 16:9 shows more above and below instead
// of cutting the sides. The viewport is a rectangle of the screen (pillarboxing).
class Camera {
public:
    static constexpr float kDefaultHalfHeight = 5.0f;

    void setScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screen_; }
    // Viewport in normalised screen units (0..1), origin at the bottom left as engines keep it.
    void setViewport(float x, float y, float w, float h);
    struct ViewportRect {
        float x = 0, y = 0, w = 1, h = 1;
    };
    ViewportRect viewport() const { return viewport_; }

    Vec3 position{0, 0, -10};
    float halfHeight = kDefaultHalfHeight;
    float minHalfWidth = kDefaultHalfHeight * 16.0f / 9.0f;

    // Half the height the view actually shows: halfHeight, or more on narrow viewports.
    float viewHalfHeight() const;

    float pixelsPerUnit() const;
    float halfWidth() const;
    // Screen pixel (top-left origin) to world point on the camera plane, and back.
    Vec2 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec2 world) const;
    bool insideViewport(Vec2 pixel) const;

private:
    Vec2 viewportTopLeft() const;  // in screen pixels
    float viewportPixelWidth() const { return screen_.x * viewport_.w; }
    float viewportPixelHeight() const { return screen_.y * viewport_.h; }

    Vec2 screen_{1920, 1080};
    ViewportRect viewport_;
};

}  // namespace zb
