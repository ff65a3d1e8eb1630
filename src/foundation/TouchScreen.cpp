/*
 * Turns a touch's begin and end into one button name. The begin stores the name hit by a ray cast
 * in `rez`; the end casts again and reports the name only if both agree. The touch number and the
 * switches() count noted at the begin tie `rez` to one touch and one showing of the screen.
 */
#include "foundation/TouchScreen.hpp"

#include <algorithm>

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
        if (!isButton || !btn->animation()) return;
        if (auto* clip = btn->animation()->state("DugmeScale")) {
            clip->speed = 1.0f;
            btn->animation()->play("DugmeScale");
        }
    } else if (Onoff == 2) {
        if (!isButton || !btn->animation()) return;
        if (auto* clip = btn->animation()->state("DugmeScale")) {
            clip->speed = -1.0f;
            // Played backwards, the clip has to start from its end.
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
    forgetIfSwitched();
    // Begin is handled before end, so a tap that does both within one frame still finds its `rez`.
    if (input.touchBegan) pressBegan();
    if (input.touchEnded) {
        std::string released = pressEnded();
        if (!released.empty()) buttonReleased(released);
    }
}

float TouchScreen::tapSlack(float screenHeight) {
    // 2% of the height, but at least 12 pixels: a height of 1000 gives 20, while 480 would give
    // 9.6 and so gets 12.
    return std::max(12.0f, 0.02f * screenHeight);
}

void TouchScreen::forgetIfSwitched() {
    if (pressSwitches_ == switches()) return;
    // Shown or hidden since: what it remembered belongs to another showing.
    rez.clear();
    pressTouch_ = 0;
    pressSwitches_ = switches();
}

void TouchScreen::noteTouchBegin() {
    pressTouch_ = world().touchNumber();
    pressSwitches_ = switches();
}

void TouchScreen::pressBegan(bool look) {
    noteTouchBegin();
    rez = RaycastFunct(world().input().touchPoint);
    if (look && !rez.empty()) AnimateButton(world().find(rez), 1);
}

bool TouchScreen::sawTouchBegin() {
    forgetIfSwitched();
    // Zero means no begin was noted, so it never counts as a match.
    return pressTouch_ != 0 && pressTouch_ == world().touchNumber();
}

std::string TouchScreen::pressEnded() {
    // sawTouchBegin() goes first because it may clear `rez`.
    if (!sawTouchBegin() || rez.empty()) return "";
    AnimateButton(world().find(rez), 2);
    return RaycastFunct(world().input().touchPoint) == rez ? rez : "";
}

bool TouchScreen::movedTooFar() const {
    return world().touchTravel() > tapSlack(world().camera().screenSize().y);
}

}  // namespace zb
