#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// A background, behind everything else on its layer.
class LayerPozadina : public Behaviour {
  public:
    void start() override;
};

}  // namespace zb
