#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The offer to go on after a lost battle: watch a video and be revived, give up, or restart.
class ContinueEkran : public TouchScreen {
public:
    GameObject* WatchEkran = nullptr;
    GameObject* Oblaci = nullptr;
    GameObject* DugmeContinue = nullptr;

    void enabled() override;
    void disabled() override;
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
