#pragma once
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace zb {

// Keeps an interface element at the screen edge it was laid out against on a 16:9 screen:
// on a taller view (4:3, 16:10) it moves out with that edge instead of floating inwards.
class ScreenEdge : public Behaviour {
  public:
    int horizontal = 0;  // -1 left edge, 1 right edge, 0 neither
    int vertical = 0;    // 1 top edge, -1 bottom edge, 0 neither

    void loaded() override;
    void frame() override { Follow(); }
    void Follow();

  private:
    Vec2 designPosition_{};
};

}  // namespace zb
