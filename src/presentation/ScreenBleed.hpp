#pragma once
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace zb {

// Grows a background or full-screen picture so it still fills a view taller (or wider) than
// 16:9, scaling about `anchor` (in the parent's units) so a line such as the walk line stays
// where the figures stand. Pictures keep their proportions unless `stretch` is set.
class ScreenBleed : public Behaviour {
  public:
    Vec2 anchor{0, 0};
    bool stretch = false;
    // Off for one of several pictures laid side by side (the map's worlds): it grows only to
    // fill the height, about its anchor, and its neighbours cover the sides.
    bool horizontal = true;
    float margin = 0.1f;  // world units past the view's edge

    void loaded() override;
    void frame() override { Fit(); }
    void Fit();
    // Fits before the object is first shown, so what is prepared ahead has the shown size.
    void fitAhead();

  private:
    void remember();
    bool remembered_ = false;
    Vec2 designPosition_{};
    Vec2 designScale_{1, 1};
};

}  // namespace zb
