/*
 * Moves a marker on a timer that measures no real loading, then shows the button. enabled() starts
 * the sequence, whose end passes through CheckWhitchAdIsAvailable() to AdsChecked(). Touches are
 * handled in frame(), which keeps the name hit at touch start and compares it at release.
 */
#include "menus/FakeLoader.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "foundation/Names.hpp"

namespace zb {

FakeLoader::FakeLoader() {
    defineSequence("TestLoader", [this](const Value&) { return TestLoader(); });
}

void FakeLoader::enabled() {
    startSequence("TestLoader");
}

Sequence FakeLoader::TestLoader() {
    int i = 0;
    co_await wait(kStepSeconds);
    // The marker goes from 0 to 100 * 0.0469 = 4.69; the button follows about 5.45 seconds after
    // the start (101 waits of 0.05, then 0.4).
    for (;;) {
        if (heli) heli->localPosition.x = static_cast<float>(i) * kStepX;
        if (++i > kSteps) break;
        co_await wait(kStepSeconds);
    }
    co_await wait(kLastWait);
    CheckWhitchAdIsAvailable();
}

void FakeLoader::CheckWhitchAdIsAvailable() {
    AdsChecked("");
}

void FakeLoader::AdsChecked(const std::string&) {
    if (buttonObject) buttonObject->setActive(true);
    if (chickensObjects) chickensObjects->setActive(false);
}

void FakeLoader::frame() {
    const Input& input = world().input();
    if (input.touchBegan) {
        noteTouchBegin();
        rez2dKamera = RaycastFunct2DCamera(input.touchPoint);
        if (!rez2dKamera.empty()) ButtonAnim(world().find(rez2dKamera), 0);
    }
    if (input.touchEnded && sawTouchBegin()) {
        // Sliding off before lifting cancels the click, yet the button first touched still gets
        // its lift animation.
        if (RaycastFunct2DCamera(input.touchPoint) == rez2dKamera) ClickOn(rez2dKamera);
        if (!rez2dKamera.empty()) ButtonAnim(world().find(rez2dKamera), 1);
    }
}

void FakeLoader::ButtonAnim(GameObject* btn, int look) {
    AnimateButton(btn, look == 0 ? 2 : 1);
}

void FakeLoader::ClickOn(const std::string& boxName) {
    if (boxName.find("ContinueDugme") != std::string::npos) world().loadScene(scenes::Menu);
}

}  // namespace zb
