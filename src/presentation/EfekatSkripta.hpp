#pragma once
#include "engine/Behaviour.hpp"

namespace zb {

// An effect drawn just in front of the background.
class EfekatSkripta : public Behaviour {
  public:
    void start() override;
};

}  // namespace zb
