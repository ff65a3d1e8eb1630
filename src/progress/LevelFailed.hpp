#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The level-failed screen: back to the level map or try the same level again.
class LevelFailed : public TouchScreen {
public:
    GameObject* Oblaci = nullptr;

    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
