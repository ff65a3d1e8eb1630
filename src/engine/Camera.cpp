#include "engine/Camera.hpp"

namespace zb {

void Camera::setScreenSize(Vec2 pixels) {
    screen_ = {pixels.x > 0 ? pixels.x : 1, pixels.y > 0 ? pixels.y : 1};
}

void Camera::setViewport(float x, float y, float w, float h) {
    viewport_ = {x, y, w > 0 ? w : 1, h > 0 ? h : 1};
}

float Camera::pixelsPerUnit() const { return viewportPixelHeight() / (2.0f * halfHeight); }

float Camera::halfWidth() const { return viewportPixelWidth() / pixelsPerUnit() / 2.0f; }

Vec2 Camera::screenToWorld(Vec2 pixel) const {
    float left = screen_.x * viewport_.x;
    float top = screen_.y * (1.0f - viewport_.y - viewport_.h);
    float ppu = pixelsPerUnit();
    float cx = left + viewportPixelWidth() / 2.0f;
    float cy = top + viewportPixelHeight() / 2.0f;
    return {position.x + (pixel.x - cx) / ppu, position.y - (pixel.y - cy) / ppu};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    float left = screen_.x * viewport_.x;
    float top = screen_.y * (1.0f - viewport_.y - viewport_.h);
    float ppu = pixelsPerUnit();
    float cx = left + viewportPixelWidth() / 2.0f;
    float cy = top + viewportPixelHeight() / 2.0f;
    return {cx + (world.x - position.x) * ppu, cy - (world.y - position.y) * ppu};
}

bool Camera::insideViewport(Vec2 pixel) const {
    float left = screen_.x * viewport_.x;
    float top = screen_.y * (1.0f - viewport_.y - viewport_.h);
    return pixel.x >= left && pixel.x <= left + viewportPixelWidth() && pixel.y >= top &&
           pixel.y <= top + viewportPixelHeight();
}

}  // namespace zb
