#pragma once
#include "engine/Behaviour.hpp"
#include "foundation/Session.hpp"

namespace zb {

// The intermediate scene: frees what the scene left behind, then loads the next one.
class UcitajSta : public Behaviour {
public:
    static inline int& UcitajNivo = Session::current().UcitajNivo;  // 1 menu, 2 battle

    void start() override;
};

}  // namespace zb
