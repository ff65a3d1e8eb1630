#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

class Animator;

// The cloud transition on "oblaci". Activated, it closes over the scene, travels along to
// the intermediate scene and is opened and removed by the next scene with "Ugasi".
class Medjuscena : public Behaviour {
public:
    Animator* MojAnimator = nullptr;  // trigger "Otvori" opens the clouds

    Medjuscena();
    void enabled() override;
    void disabled() override;

private:
    Sequence Zatvori();
    Sequence Ugasi();
};

}  // namespace zb
