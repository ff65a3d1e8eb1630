#pragma once
#include <functional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace zb {

// The touch loop every screen shares: remember the button under the finger at touch begin,
// animate it, and act when the finger is lifted over the same button. A screen lists its
// buttons in buttonReleased().
class TouchScreen : public Behaviour {
public:
    std::string rez;  // button pressed at touch begin, "" when the touch began on nothing

    // Name of the front-most button under the screen point within 30 units, or "".
    std::string RaycastFunct(Vec2 tach) const;
    // 1 = press: click sound and "DugmeScale" forward; 2 = release: "DugmeScale" backwards.
    void AnimateButton(GameObject* btn, int Onoff);

protected:
    // Runs the loop on this frame's input; call it first in frame().
    void runTouchLoop();
    // For a screen the back key leaves: `back` when the key was released this frame (the
    // touches wait for the next one), the loop otherwise. Call it as the whole of frame().
    void runTouchLoopOrBack(const std::function<void()>& back);
    // The finger was lifted over the button it went down on.
    virtual void buttonReleased(const std::string& name) = 0;
    // One screen plays the click for every object, whatever its name.
    bool clickForEveryObject = false;
};

}  // namespace zb
