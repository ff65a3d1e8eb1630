#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The start screen until the real one exists: two buttons that prove the touch loop.
class PlaceholderEkran : public TouchScreen {
public:
    GameObject* Status = nullptr;  // the label that answers a tap

    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
