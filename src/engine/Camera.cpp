/*
 * Maps between screen pixels and world units for an orthographic view inside a viewport. One
 * scale, pixelsPerUnit, serves both axes, and the view sizes and both conversions derive from it,
 * so they stay consistent when the screen or viewport changes.
 */
#include "engine/Camera.hpp"

namespace zb {

void Camera::setScreenSize(Vec2 pixels) {
    // Non-positive sizes become 1, which keeps the scale above zero for the divisions by it.
    screen_ = {pixels.x > 0 ? pixels.x : 1, pixels.y > 0 ? pixels.y : 1};
}

void Camera::setViewport(float x, float y, float w, float h) {
    viewport_ = {x, y, w > 0 ? w : 1, h > 0 ? h : 1};
}

// The smaller scale wins so that both minimum extents fit. With the default extents, 1920x1080
// gives 108 both ways; 1080x1080 gives 108 by height but 60.75 by width, so the view grows to
// about 8.89 units of half height.
float Camera::pixelsPerUnit() const {
    float byHeight = viewportPixelHeight() / (2.0f * halfHeight);
    float byWidth = minHalfWidth > 0 ? viewportPixelWidth() / (2.0f * minHalfWidth) : byHeight;
    return byWidth < byHeight ? byWidth : byHeight;
}

float Camera::viewHalfHeight() const { return viewportPixelHeight() / pixelsPerUnit() / 2.0f; }

float Camera::halfWidth() const { return viewportPixelWidth() / pixelsPerUnit() / 2.0f; }

Vec2 Camera::viewportTopLeft() const {
    // The viewport's y counts up from the bottom while pixels count down from the top: y 0 with h
    // 0.5 starts halfway down the screen.
    return {screen_.x * viewport_.x, screen_.y * (1.0f - viewport_.y - viewport_.h)};
}

Vec2 Camera::screenToWorld(Vec2 pixel) const {
    Vec2 c = viewportTopLeft() + Vec2{viewportPixelWidth(), viewportPixelHeight()} * 0.5f;
    float ppu = pixelsPerUnit();
    return {position.x + (pixel.x - c.x) / ppu, position.y - (pixel.y - c.y) / ppu};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    Vec2 c = viewportTopLeft() + Vec2{viewportPixelWidth(), viewportPixelHeight()} * 0.5f;
    float ppu = pixelsPerUnit();
    return {c.x + (world.x - position.x) * ppu, c.y - (world.y - position.y) * ppu};
}

bool Camera::insideViewport(Vec2 pixel) const {
    Vec2 corner = viewportTopLeft();
    float left = corner.x, top = corner.y;
    return pixel.x >= left && pixel.x <= left + viewportPixelWidth() && pixel.y >= top &&
           pixel.y <= top + viewportPixelHeight();
}

}  // namespace zb
