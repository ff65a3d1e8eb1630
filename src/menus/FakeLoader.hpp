#pragma once
#include <string>

#include "foundation/TouchScreen.hpp"

namespace zb {

class VideoReklame;

// The loader screen of the start scene: a progress marker crosses while the decoration plays,
// then the continue button leads into the menu. Its button looks are the reverse of the
// other screens': the release look when the finger goes down, the press look when it lifts.
class FakeLoader : public TouchScreen {
public:
    static constexpr int kSteps = 100;
    static constexpr float kStepX = 0.0469f;
    static constexpr double kStepSeconds = 0.05;
    static constexpr double kLastWait = 0.4;

    GameObject* HudCamera = nullptr;  // the one camera of the world casts its touches
    std::string rez2dKamera;
    GameObject* buttonObject = nullptr;
    VideoReklame* communication = nullptr;
    GameObject* chickensObjects = nullptr;
    GameObject* heli = nullptr;

    FakeLoader();
    void enabled() override;
    void frame() override;

    void AdsChecked(const std::string& ignored);
    void CheckWhitchAdIsAvailable();
    void ClickOn(const std::string& boxName);
    std::string RaycastFunct2DCamera(Vec2 tach) const { return RaycastFunct(tach); }
    // 0: the release look ("DugmeScale" backwards); 1: the press look with the click.
    void ButtonAnim(GameObject* btn, int look);

protected:
    void buttonReleased(const std::string& name) override { ClickOn(name); }

private:
    Sequence TestLoader();
};

}  // namespace zb
