#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// Keeps a battle text at its order within its layer, at the start and whenever its text is
// refreshed.
class TekstoviLayerGameplay : public Behaviour {
  public:
    int brojka = 10;

    TekstoviLayerGameplay();
    void start() override { RefreshText(); }
    void RefreshText();
};

}  // namespace zb
