#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Sets the game's frame-rate target when the start scene starts. The app treats it as a cap.
class UcitajPrvuScenu : public Behaviour {
public:
    static constexpr int kTargetFrameRate = 300;
    void start() override;
};

}  // namespace zb
