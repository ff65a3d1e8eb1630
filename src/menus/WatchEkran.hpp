#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

class VideoReklame;

// The video offer on "WatchEkran": the host plays the video and tells how it ended.
class WatchEkran : public TouchScreen {
public:
    VideoReklame* ReklameSkripta = nullptr;  // the host bridge, found when the dialog starts
    GameObject* PosleVideoEkran = nullptr;   // the thanks dialog
    GameObject* ContinueEkran = nullptr;

    WatchEkran();
    void start() override;
    void enabled() override;
    void disabled() override;
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;

private:
    void prikazi(GameObject* next);
};

}  // namespace zb
