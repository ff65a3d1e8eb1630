#pragma once
#include <string>

#include "engine/Behaviour.hpp"

namespace zb {

// Puts its object's sprite and label on the named layer at the given order, once when loaded.
class Queue : public Behaviour {
  public:
    std::string layerName = "Default";
    int SortingNumber = 0;

    void loaded() override;
};

}  // namespace zb
