#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace zb {

// The touch loop every screen shares: remember the button under the finger at touch begin,
// animate it, and act when the finger is lifted over the same button. A screen lists its
// buttons in buttonReleased(). A screen hears only the end of a touch it saw begin while shown
// as it is now: what it remembered is forgotten when it is shown or hidden.
class TouchScreen : public Behaviour {
public:
    std::string rez;  // button pressed at touch begin, "" when the touch began on nothing

    // Name of the front-most button under the screen point within 30 units, or "".
    std::string RaycastFunct(Vec2 tach) const;
    // 1 = press: click sound and "DugmeScale" forward; 2 = release: "DugmeScale" backwards.
    void AnimateButton(GameObject* btn, int Onoff);

    // How far, in pixels, a touch may move and still be a tap on a screen of that height.
    static float tapSlack(float screenHeight);

protected:
    // Runs the loop on this frame's input; call it first in frame().
    void runTouchLoop();
    // For a screen the back key leaves: `back` when the key was released this frame (the
    // touches wait for the next one), the loop otherwise. Call it as the whole of frame().
    void runTouchLoopOrBack(const std::function<void()>& back);
    // The finger was lifted over the button it went down on.
    virtual void buttonReleased(const std::string& name) = 0;

    // The loop's two halves, for screens that run their own: at a touch begin, remember the
    // button under the finger (`rez`) and give it the press look (unless `look` is false).
    void pressBegan(bool look = true);
    // At a touch end: "" unless this screen saw the touch begin; else the release look, and
    // `rez` when the finger is still over it, "" when it slid off.
    std::string pressEnded();
    // The current (or just ended) touch began on this screen while shown as it is now; a
    // screen with a ray test of its own marks the begin it saw with noteTouchBegin().
    bool sawTouchBegin();
    void noteTouchBegin();
    // The current touch has moved too far to be a tap.
    bool movedTooFar() const;
    // One screen plays the click for every object, whatever its name.
    bool clickForEveryObject = false;

private:
    void forgetIfSwitched();

    std::uint64_t pressTouch_ = 0;  // the number of the touch `rez` comes from; 0: none
    unsigned pressSwitches_ = 0;    // and how often this screen had been shown or hidden then
};

}  // namespace zb
