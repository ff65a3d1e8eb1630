#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The closing dialog after the last level: back to the main menu or play level 60 again.
class SezdesetiEkran : public TouchScreen {
public:
    GameObject* Oblaci = nullptr;

    void loaded() override;
    void disabled() override;
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
