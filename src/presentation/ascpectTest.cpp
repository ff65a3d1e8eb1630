#include "presentation/ascpectTest.hpp"

#include <cstdio>
#include <string>

#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace zb {

void ascpectTest::loaded() {
    Apply();
}

void ascpectTest::frame() {
    // A desktop window can change shape at any time; a phone never does, so this is cheap.
    Vec2 screen = world().camera().screenSize();
    if (screen.x != applied_.x || screen.y != applied_.y) Apply();
}

void ascpectTest::Apply() {
    Camera& camera = world().camera();
    applied_ = camera.screenSize();
    float aspect = applied_.x / applied_.y;
    char text[32];
    std::snprintf(text, sizeof text, "%g", aspect);
    log().info(std::string("windowaspect: ") + text);
    if (aspect < kPillarboxFrom) {
        // Back from a wide window the bars must go again.
        camera.setViewport(0, 0, 1, 1);
        return;
    }
    log().info("pillarbox");
    float w = kDesignAspect / aspect;
    camera.setViewport((1.0f - w) / 2.0f, 0, w, 1);
}

}  // namespace zb
