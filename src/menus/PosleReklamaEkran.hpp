#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The thanks after the video: its button revives the hero.
class PosleReklamaEkran : public TouchScreen {
public:
    void enabled() override;
    void disabled() override;
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
