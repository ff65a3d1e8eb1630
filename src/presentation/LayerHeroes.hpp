#pragma once
#include "engine/Behaviour.hpp"
#include "presentation/SortingLayers.hpp"

namespace zb {

// A figure on the heroes' and enemies' layer, its order unchanged.
class LayerHeroes : public Behaviour {
  public:
    // The number the "Dino" layer has in this scene's drawing order (the menu's screens draw
    // their heroes between their own board and panels).
    int Sloj = sorting::Dino;

    void start() override;
};

}  // namespace zb
