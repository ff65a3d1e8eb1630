#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

class VideoReklame;

// The no-internet dialog on "NoInternetEkran"; while shown, the bridge's answers come here.
class NoNetEkran : public TouchScreen {
public:
    GameObject* NoAdsEkran = nullptr;  // the no-offers dialog
    GameObject* WatchEkran = nullptr;
    VideoReklame* ReklameSkripta = nullptr;
    GameObject* ContinueEkran = nullptr;

    NoNetEkran();
    void enabled() override;
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;

private:
    void prikazi(GameObject* next);
    void ovdeOdgovori();
    Sequence NemaNet();
};

}  // namespace zb
