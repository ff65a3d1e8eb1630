#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// No video to watch: the only way on is back to the level map.
class NoOffersEkran : public TouchScreen {
public:
    GameObject* Oblaci = nullptr;

    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
