#pragma once
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace zb {

// Keeps the picture at most 16:9 wide: on wider windows the camera's viewport becomes a
// centred 16:9 strip with black bars left and right. Narrower windows keep the whole screen
// (the camera shows more above and below instead). Applied when loaded and on every resize.
class ascpectTest : public Behaviour {
  public:
    static constexpr float kPillarboxFrom = 1.79f;
    static constexpr float kDesignAspect = 1.7777778f;

    void loaded() override;
    void frame() override;

  private:
    void Apply();
    Vec2 applied_{0, 0};
};

}  // namespace zb
