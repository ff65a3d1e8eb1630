/*
 * Turns one frame's touch input into button presses. The name hit at touch begin is kept in rez,
 * and a release counts only when the second raycast gives the same name, so two objects sharing a
 * name count as one button.
 */
#include "foundation/TouchScreen.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"

namespace zb {

std::string TouchScreen::RaycastFunct(Vec2 tach) const {
    GameObject* hit = world().raycast(tach, 30.0f);
    return hit ? hit->name() : "";
}

void TouchScreen::AnimateButton(GameObject* btn, int Onoff) {
    if (!btn) return;
    bool isButton = btn->name().find("Dugme") != std::string::npos;
    if (Onoff == 1) {
        if (isButton || clickForEveryObject)
            world().send(names::HolderZvuci, sounds::PustiZvukDugme, sounds::Click);
        // The click is sent before this test, so with clickForEveryObject set an object without
        // "Dugme" in its name is heard but not animated.
        if (!isButton || !btn->animation()) return;
        if (auto* clip = btn->animation()->state("DugmeScale")) {
            clip->speed = 1.0f;
            btn->animation()->play("DugmeScale");
        }
    } else if (Onoff == 2) {
        if (!isButton || !btn->animation()) return;
        if (auto* clip = btn->animation()->state("DugmeScale")) {
            clip->speed = -1.0f;
            // Playing backwards has to start at the clip's end; from time 0 there would be nothing
            // left to play.
            clip->normalizedTime = 1.0f;
            btn->animation()->play("DugmeScale");
        }
    }
}

void TouchScreen::runTouchLoopOrBack(const std::function<void()>& back) {
    if (world().input().takeBackReleased()) {
        back();
        return;
    }
    runTouchLoop();
}

void TouchScreen::runTouchLoop() {
    const Input& input = world().input();
    if (input.touchBegan) {
        rez = RaycastFunct(input.touchPoint);
        if (!rez.empty()) AnimateButton(world().find(rez), 1);
    }
    // Tested after touchBegan, so a tap that begins and ends within one frame still finds its
    // button in rez.
    if (input.touchEnded && !rez.empty()) {
        // The press animation is undone even when the finger has slid off the button; only the
        // action below depends on where it was lifted.
        AnimateButton(world().find(rez), 2);
        std::string released = RaycastFunct(input.touchPoint);
        if (released == rez) buttonReleased(released);
    }
}

}  // namespace zb
