#pragma once
#include <vector>

namespace zb {

class GameObject;

// A screen whose buttons lie along a strip longer than the view (the level map). The focus
// ring walks them in the strip's order, off-screen ones included, and asks the screen to
// scroll the one it moves to into view.
class FocusStrip {
  public:
    // Buttons below this object belong to the strip: the ring reaches them only through it.
    virtual const GameObject* focusStripRoot() const = 0;
    // The strip's buttons a key may reach, in order along the strip.
    virtual std::vector<GameObject*> focusStripButtons() const = 0;
    // Scrolls so that `button` lies well inside the view.
    virtual void bringIntoView(const GameObject& button) = 0;

  protected:
    ~FocusStrip() = default;
};

}  // namespace zb
