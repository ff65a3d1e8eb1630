#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// The intermediate scene: frees what the scene left behind, then loads the next one.
class UcitajSta : public Behaviour {
public:
    void start() override;
};

}  // namespace zb
